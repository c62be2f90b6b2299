#pragma once
#include <tessaline/platform/automation/Date.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

struct IVerticalControl;

// One gage reading: the water-surface elevation read at a gage at a measurement date.
struct TESL_API IGage : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"WaterSurfaceElevation", SlotKind::Get},
        {"Name", SlotKind::Get},
        {"Northing", SlotKind::Get},
        {"Easting", SlotKind::Get},
        {"Code", SlotKind::Get},
        {"MeasurementDate", SlotKind::Get},
        {"LocalMeanSeaLevelReference", SlotKind::Get},
        {"MeanLowerLowWaterReference", SlotKind::Get},
        {"Description", SlotKind::Get},
        {"FieldBook", SlotKind::Get},
        {"PageNumber", SlotKind::Get},
        {"Benchmark", SlotKind::Get},
    };
    virtual Double WaterSurfaceElevation() = 0;
    virtual Text Name() = 0;
    virtual Double Northing() = 0;
    virtual Double Easting() = 0;
    virtual Text Code() = 0;
    virtual Date MeasurementDate() = 0;
    virtual Double LocalMeanSeaLevelReference() = 0;
    virtual Double MeanLowerLowWaterReference() = 0;
    virtual Text Description() = 0;
    virtual Text FieldBook() = 0;
    virtual Text PageNumber() = 0;
    virtual Ref<IVerticalControl> Benchmark() = 0;
};

}  // namespace tesl

// What the members return, after the interface so that headers naming each other still build.
#include <tessaline/core/model/IVerticalControl.h>
