#pragma once
#include <utility>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Variant.h>
#include <tessaline/platform/geodatabase/IFields.h>

namespace tesl TESL_API {

// One row's values, written and read by field position. A value never written reads Empty,
// which is not Null.
struct TESL_API IRowBuffer : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Fields", SlotKind::Get},
        {"Value", SlotKind::Get},
        {"Value", SlotKind::Put},
    };
    virtual Ref<IFields> Fields() = 0;
    // Both raise run-time error 9 outside the fields.
    virtual Variant Value(const Long& index) = 0;
    virtual void put_Value(const Long& index, const Variant& value) = 0;
    // The same, taking the value over rather than copying it.
    virtual void put_Value(const Long& index, Variant&& value) { put_Value(index, std::as_const(value)); }
};

}  // namespace tesl
