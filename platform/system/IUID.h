#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// An identifier of a class or a command: a class identifier in braces or a programmatic
// identifier, and a subtype that tells the items of one command apart.
struct TESL_API IUID : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Value", SlotKind::Get},
        {"Value", SlotKind::Put},
        {"SubType", SlotKind::Get},
        {"SubType", SlotKind::Put},
    };
    virtual Text Value() = 0;
    virtual void put_Value(const Text& value) = 0;
    virtual Long SubType() = 0;
    virtual void put_SubType(const Long& value) = 0;
};

}  // namespace tesl
