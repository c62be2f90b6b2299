#pragma once
#include <tessaline/core/model/IVerticalControl.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/core/text/SharedText.h>
#include <tessaline/platform/automation/Ref.h>

namespace tesl {

// A benchmark of the common model, filled through its setters by the readers.
class QJVerticalControl final : public IVerticalControl {
public:
    static Ref<QJVerticalControl> Create();

    void put_Condition(const Text& value) { condition_ = value; }
    void put_FieldBook(const SharedText& value) { fieldBook_ = value; }
    void put_PageNumber(const SharedText& value) { pageNumber_ = value; }
    void put_Adjustment(Double value) { adjustment_ = value; }
    void put_SurveyDate(Date value) { surveyDate_ = value; }
    void put_Description(const Text& value) { description_ = value; }
    void put_DocumentedElevation(Double value) { documentedElevation_ = value; }
    void put_Epoch(const Text& value) { epoch_ = value; }
    void put_Easting(Double value) { easting_ = value; }
    void put_Permanent(Boolean value) { permanent_ = value; }
    void put_MeasuredElevation(Double value) { measuredElevation_ = value; }
    void put_LocalMeanSeaLevelRelationship(Double value) { localMeanSeaLevel_ = value; }
    void put_MeanLowerLowWaterRelationship(Double value) { meanLowerLowWater_ = value; }
    void put_Name(const Text& value) { name_ = value; }
    void put_PID(const Text& value) { pid_ = value; }
    void put_Northing(Double value) { northing_ = value; }
    void put_NationalTidalDatumEpoch(const Text& value) { nationalTidalDatumEpoch_ = value; }
    void put_VerticalDatum(const Text& value) { verticalDatum_ = value; }
    // Appends one blank and the text to the description, in place: a benchmark may gather
    // many description records.
    void ExtendDescription(const Text& text) {
        description_ += ' ';
        description_ += text;
    }

    // A copy of every field except SurveyDate, which stays undefined.
    Ref<QJVerticalControl> Clone();
    // Whether other is a benchmark with the same elevations, date, tidal relationships, name,
    // datum, epochs and field-book place. Condition, Description, the position, PID, the
    // permanent flag and Adjustment do not count. A failure reading other is shown in the
    // error dialog and answers false.
    Boolean Equals(const Ref<IObject>& other);

    Text Name() override { return name_; }
    // The name without a copy, for the messages that quote it.
    const Text& StoredName() const { return name_; }
    Double Northing() override { return northing_; }
    Double Easting() override { return easting_; }
    Double DocumentedElevation() override { return documentedElevation_; }
    Text VerticalDatum() override { return verticalDatum_; }
    Text Epoch() override { return epoch_; }
    Text Condition() override { return condition_; }
    Double MeasuredElevation() override { return measuredElevation_; }
    Text PID() override { return pid_; }
    Text Description() override { return description_; }
    Boolean IsPermanent() override { return permanent_; }
    Double Adjustment() override { return adjustment_; }
    Date SurveyDate() override { return surveyDate_; }
    Text FieldBook() override { return fieldBook_; }
    Text PageNumber() override { return pageNumber_; }
    Double LocalMeanSeaLevelRelationship() override { return localMeanSeaLevel_; }
    Double MeanLowerLowWaterRelationship() override { return meanLowerLowWater_; }
    Text NationalTidalDatumEpoch() override { return nationalTidalDatumEpoch_; }

private:
    Text name_;
    Double northing_ = UndefinedValue;
    Double easting_ = UndefinedValue;
    Double documentedElevation_ = UndefinedValue;
    Double measuredElevation_ = UndefinedValue;
    Text verticalDatum_;
    Text epoch_;
    Text condition_;
    Text pid_;
    Text description_;
    Boolean permanent_ = false;
    Double adjustment_ = 0.0;
    Date surveyDate_ = UndefinedDate;
    SharedText fieldBook_;
    SharedText pageNumber_;
    Double localMeanSeaLevel_ = UndefinedValue;
    Double meanLowerLowWater_ = UndefinedValue;
    Text nationalTidalDatumEpoch_;
};

}  // namespace tesl
