/*
 * Gives read access to a measured point: its coordinates, its code and tag, and its position
 * relative to a line, with no setter for any of them.
 */
#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// One measured point. X is the easting, Y the northing, Z the elevation.
struct TESL_API ISurveyPoint : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"X", SlotKind::Get},
        {"Y", SlotKind::Get},
        {"Z", SlotKind::Get},
        {"Code", SlotKind::Get},
        {"CodeDescription", SlotKind::Get},
        {"Id", SlotKind::Get},
        {"VerticalAdjustment", SlotKind::Get},
        {"Station", SlotKind::Get},
        {"PointTag", SlotKind::Get},
        {"LateralOffset", SlotKind::Get},
        {"BaselineOffset", SlotKind::Get},
    };
    // X is the easting and comes first here, while ITraversePoint and IVerticalControl declare
    // Northing before Easting. Copying by position would swap the two, and as both are Double the
    // compiler would not object.
    virtual Double X() = 0;
    virtual Double Y() = 0;
    virtual Double Z() = 0;
    virtual Text Code() = 0;
    virtual Text CodeDescription() = 0;
    virtual Long Id() = 0;
    virtual Double VerticalAdjustment() = 0;
    virtual Double Station() = 0;
    virtual Text PointTag() = 0;
    virtual Double LateralOffset() = 0;
    virtual Double BaselineOffset() = 0;
};

}  // namespace tesl
