/*
 * Describes one instrument through four read-only texts; IEquipmentIterator hands these objects
 * out.
 */
#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// One piece of equipment used by the survey party.
struct TESL_API IEquipment : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Instrument", SlotKind::Get},
        {"SerialNumber", SlotKind::Get},
        {"Model", SlotKind::Get},
        {"Description", SlotKind::Get},
    };
    virtual Text Instrument() = 0;
    // Held as text, so a serial number with letters or leading zeros need not pass through a
    // numeric type.
    virtual Text SerialNumber() = 0;
    virtual Text Model() = 0;
    virtual Text Description() = 0;
};

}  // namespace tesl
