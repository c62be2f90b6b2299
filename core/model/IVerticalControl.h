/*
 * Describes one benchmark through read-only values, from its position and elevations to its tidal
 * relationships. Other model interfaces reach it through their Benchmark member, as ISurveyArea
 * does, but it refers to none of them, so its header needs no forward declarations.
 */
#pragma once
#include <tessaline/platform/automation/Date.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// One benchmark: a named mark with its elevations, datum and tidal relationships.
struct TESL_API IVerticalControl : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Name", SlotKind::Get},
        {"Northing", SlotKind::Get},
        {"Easting", SlotKind::Get},
        {"DocumentedElevation", SlotKind::Get},
        {"VerticalDatum", SlotKind::Get},
        {"Epoch", SlotKind::Get},
        {"Condition", SlotKind::Get},
        {"MeasuredElevation", SlotKind::Get},
        {"PID", SlotKind::Get},
        {"Description", SlotKind::Get},
        {"IsPermanent", SlotKind::Method},
        {"Adjustment", SlotKind::Get},
        {"SurveyDate", SlotKind::Get},
        {"FieldBook", SlotKind::Get},
        {"PageNumber", SlotKind::Get},
        {"LocalMeanSeaLevelRelationship", SlotKind::Get},
        {"MeanLowerLowWaterRelationship", SlotKind::Get},
        {"NationalTidalDatumEpoch", SlotKind::Get},
    };
    virtual Text Name() = 0;
    virtual Double Northing() = 0;
    virtual Double Easting() = 0;
    // This is kept apart from MeasuredElevation: both are plain Double values, so a caller has to
    // choose one by name.
    virtual Double DocumentedElevation() = 0;
    virtual Text VerticalDatum() = 0;
    virtual Text Epoch() = 0;
    virtual Text Condition() = 0;
    virtual Double MeasuredElevation() = 0;
    virtual Text PID() = 0;
    virtual Text Description() = 0;
    // This is the one member listed as a Method in kSlots although it takes no arguments; the
    // others are Get slots.
    virtual Boolean IsPermanent() = 0;
    virtual Double Adjustment() = 0;
    virtual Date SurveyDate() = 0;
    virtual Text FieldBook() = 0;
    virtual Text PageNumber() = 0;
    virtual Double LocalMeanSeaLevelRelationship() = 0;
    virtual Double MeanLowerLowWaterRelationship() = 0;
    // This epoch is separate from Epoch above, and both are Text, so neither can be compared as a
    // Date.
    virtual Text NationalTidalDatumEpoch() = 0;
};

}  // namespace tesl
