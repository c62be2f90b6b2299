/*
 * Gives read-only access to one person's name and assignment as two texts; ICrewMemberIterator
 * hands these objects out.
 */
#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// One member of the survey party.
struct TESL_API ICrewMember : virtual IObject {
    // Rows stand in the order of the virtuals below, one for each.
    static constexpr Slot kSlots[] = {
        {"Name", SlotKind::Get},
        {"Assignment", SlotKind::Get},
    };
    virtual Text Name() = 0;
    virtual Text Assignment() = 0;
};

}  // namespace tesl
