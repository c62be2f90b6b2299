#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// An ordered list of objects, counted from 0.
struct TESL_API IArray : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Count", SlotKind::Get},
        {"Element", SlotKind::Get},
        {"Add", SlotKind::Method},
    };
    virtual Long Count() = 0;
    // Raises run-time error 9 outside 0 to Count() - 1.
    virtual Ref<IObject> Element(const Long& index) = 0;
    virtual void Add(const Ref<IObject>& object) = 0;
};

}  // namespace tesl
