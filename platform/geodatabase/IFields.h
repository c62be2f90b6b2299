#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>
#include <tessaline/platform/geodatabase/IField.h>

namespace tesl TESL_API {

// The fields of a table or feature class, in order, counted from 0.
struct TESL_API IFields : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"FieldCount", SlotKind::Get},
        {"Field", SlotKind::Get},
        {"FindField", SlotKind::Method},
    };
    virtual Long FieldCount() = 0;
    // Raises run-time error 9 outside 0 to FieldCount() - 1.
    virtual Ref<IField> Field(const Long& index) = 0;
    // The index of the first field of that name, compared ignoring case; -1 when none has it.
    virtual Long FindField(const Text& name) = 0;
};

}  // namespace tesl
