/*
 * Copies and compares benchmarks. The copy is filled on a fresh object through the public setters,
 * while the comparison reads the other object through the IVerticalControl interface, so a
 * benchmark of another class can be equal too.
 */
#include <tessaline/readers/entities/QJVerticalControl.h>

#include <tessaline/core/errors/Guarded.h>

namespace tesl {

Ref<QJVerticalControl> QJVerticalControl::Create() { return MakeRef<QJVerticalControl>(); }

Ref<QJVerticalControl> QJVerticalControl::Clone() {
    // Fields are carried over one by one: a field added to the class needs its own line here, or
    // the copy silently keeps that field's initial value.
    Ref<QJVerticalControl> copy = Create();
    copy->put_Condition(condition_);
    copy->put_FieldBook(fieldBook_);
    copy->put_PageNumber(pageNumber_);
    copy->put_Adjustment(adjustment_);
    copy->put_Description(description_);
    copy->put_DocumentedElevation(documentedElevation_);
    copy->put_Epoch(epoch_);
    copy->put_Easting(easting_);
    copy->put_Permanent(permanent_);
    copy->put_MeasuredElevation(measuredElevation_);
    copy->put_LocalMeanSeaLevelRelationship(localMeanSeaLevel_);
    copy->put_MeanLowerLowWaterRelationship(meanLowerLowWater_);
    copy->put_Name(name_);
    copy->put_PID(pid_);
    copy->put_Northing(northing_);
    copy->put_NationalTidalDatumEpoch(nationalTidalDatumEpoch_);
    copy->put_VerticalDatum(verticalDatum_);
    return copy;
}

Boolean QJVerticalControl::Equals(const Ref<IObject>& other) {
    // The second argument, false, is the answer when a getter of the other object raises.
    return guarded(Procedure{"Equals", "QJVerticalControl", TopLevel, DisplayErrorDialog}, false, [&] {
        const Ref<IVerticalControl> benchmark = query<IVerticalControl>(other);
        if (!benchmark) return false;
        // Numbers are compared exactly, without a tolerance, so elevations of 10.0 and 10.001
        // differ. The chain stops at the first difference, and the getters after it are not
        // called.
        return documentedElevation_ == benchmark->DocumentedElevation() &&
               measuredElevation_ == benchmark->MeasuredElevation() && surveyDate_ == benchmark->SurveyDate() &&
               localMeanSeaLevel_ == benchmark->LocalMeanSeaLevelRelationship() &&
               meanLowerLowWater_ == benchmark->MeanLowerLowWaterRelationship() && name_ == benchmark->Name() &&
               verticalDatum_ == benchmark->VerticalDatum() && fieldBook_ == benchmark->FieldBook() &&
               pageNumber_ == benchmark->PageNumber() &&
               nationalTidalDatumEpoch_ == benchmark->NationalTidalDatumEpoch() && epoch_ == benchmark->Epoch();
    });
}

}  // namespace tesl
