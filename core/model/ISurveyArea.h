#pragma once
#include <tessaline/platform/automation/Date.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

struct IAreaRing;
struct IGage;
struct IVerticalControl;

// One surveyed area: a polygon given by its exterior ring, which holds its holes.
struct TESL_API ISurveyArea : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"AreaRing", SlotKind::Get},
        {"AltName", SlotKind::Get},
        {"Benchmark", SlotKind::Get},
        {"FieldBook", SlotKind::Get},
        {"PageNumber", SlotKind::Get},
        {"SurveyDate", SlotKind::Get},
        {"Description", SlotKind::Get},
        {"Gage", SlotKind::Get},
        {"WaterSurfaceElevation", SlotKind::Get},
        {"WaterSurfaceTime", SlotKind::Get},
    };
    virtual Ref<IAreaRing> AreaRing() = 0;
    virtual Text AltName() = 0;
    virtual Ref<IVerticalControl> Benchmark() = 0;
    virtual Text FieldBook() = 0;
    virtual Text PageNumber() = 0;
    virtual Date SurveyDate() = 0;
    virtual Text Description() = 0;
    virtual Ref<IGage> Gage() = 0;
    virtual Double WaterSurfaceElevation() = 0;
    virtual Date WaterSurfaceTime() = 0;
};

}  // namespace tesl

// What the members return, after the interface so that headers naming each other still build.
#include <tessaline/core/model/IAreaRing.h>
#include <tessaline/core/model/IGage.h>
#include <tessaline/core/model/IVerticalControl.h>
