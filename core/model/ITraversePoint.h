/*
 * Exposes the computed and observed values of one traverse point, with separate members for
 * measured and adjusted figures so that both can be read side by side. Nothing here refers to the
 * traverse or to neighbouring points.
 */
#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// One point of a traverse or baseline.
struct TESL_API ITraversePoint : virtual IObject {
    // Slots, virtual members and the MakeDispatch list for this interface all run in the same
    // order. Fifteen of the eighteen members are Double, so two that trade places in one list
    // still compile; compare the lists by name after an edit.
    static constexpr Slot kSlots[] = {
        {"TraversePointId", SlotKind::Get},
        {"AdjustedAngle", SlotKind::Get},
        {"AdjustedDistance", SlotKind::Get},
        {"BackGeodeticAzimuth", SlotKind::Get},
        {"ScaleFactor", SlotKind::Get},
        {"Convergence", SlotKind::Get},
        {"Latitude", SlotKind::Get},
        {"Longitude", SlotKind::Get},
        {"Northing", SlotKind::Get},
        {"Easting", SlotKind::Get},
        {"Station", SlotKind::Get},
        {"StationName", SlotKind::Get},
        {"AltName", SlotKind::Get},
        {"MeasuredAngle", SlotKind::Get},
        {"MeasuredDistance", SlotKind::Get},
        {"ForwardGeodeticAzimuth", SlotKind::Get},
        {"PlaneDistance", SlotKind::Get},
        {"PlaneAzimuth", SlotKind::Get},
    };
    virtual Long TraversePointId() = 0;
    virtual Double AdjustedAngle() = 0;
    virtual Double AdjustedDistance() = 0;
    virtual Double BackGeodeticAzimuth() = 0;
    virtual Double ScaleFactor() = 0;
    virtual Double Convergence() = 0;
    virtual Double Latitude() = 0;
    virtual Double Longitude() = 0;
    virtual Double Northing() = 0;
    virtual Double Easting() = 0;
    // Station is a number, whereas StationName just below is a Text.
    virtual Double Station() = 0;
    virtual Text StationName() = 0;
    virtual Text AltName() = 0;
    virtual Double MeasuredAngle() = 0;
    virtual Double MeasuredDistance() = 0;
    virtual Double ForwardGeodeticAzimuth() = 0;
    virtual Double PlaneDistance() = 0;
    virtual Double PlaneAzimuth() = 0;
};

}  // namespace tesl
