#pragma once
#include "platform/automation/IObject.h"
#include "platform/automation/Slots.h"
#include "platform/automation/Types.h"

namespace tesl {

// One member of the survey party.
struct ICrewMember : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Name", SlotKind::Get},
        {"Assignment", SlotKind::Get},
    };
    virtual Text Name() = 0;
    virtual Text Assignment() = 0;
};

}  // namespace tesl
