/*
 * Presents one surveyed profile as read-only data: its points, its start, and the notes and water
 * levels recorded with it. StationCalculator takes such an object and turns the points and start
 * station into one station per point.
 */
#pragma once
#include <tessaline/platform/automation/Date.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// Declared only by name, which is enough for the Ref return types; the includes at the end supply
// the definitions.
struct IGage;
struct ISurveyPointIterator;
struct IVerticalControl;

// One profile centerline: a line of points surveyed along a channel.
struct TESL_API IProfileCenterline : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Points", SlotKind::Get},
        {"StartX", SlotKind::Get},
        {"StartY", SlotKind::Get},
        {"Station", SlotKind::Get},
        {"AltName", SlotKind::Get},
        {"Benchmark", SlotKind::Get},
        {"Gage", SlotKind::Get},
        {"FieldBook", SlotKind::Get},
        {"PageNumber", SlotKind::Get},
        {"WaterSurfaceElevation", SlotKind::Get},
        {"WaterSurfaceTime", SlotKind::Get},
        {"SurveyDate", SlotKind::Get},
        {"Description", SlotKind::Get},
    };
    // The order matters: StationCalculator numbers stations by 0-based position here and raises
    // run-time error 9 when there are no points.
    virtual Ref<ISurveyPointIterator> Points() = 0;
    virtual Double StartX() = 0;
    virtual Double StartY() = 0;
    // Used for stationing only without a baseline: from 100, two points 5 apart get 100 and 105.
    // UndefinedValue yields no stations.
    virtual Double Station() = 0;
    virtual Text AltName() = 0;
    virtual Ref<IVerticalControl> Benchmark() = 0;
    virtual Ref<IGage> Gage() = 0;
    virtual Text FieldBook() = 0;
    virtual Text PageNumber() = 0;
    virtual Double WaterSurfaceElevation() = 0;
    virtual Date WaterSurfaceTime() = 0;
    virtual Date SurveyDate() = 0;
    virtual Text Description() = 0;
};

}  // namespace tesl

// What the members return, after the interface so that headers naming each other still build.
#include <tessaline/core/model/IGage.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/core/model/IVerticalControl.h>
