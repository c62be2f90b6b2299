#pragma once
#include <string_view>

#include <tessaline/core/model/ISurveyPoint.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/core/text/CompactText.h>
#include <tessaline/core/text/SharedText.h>
#include <tessaline/readers/entities/PointCode.h>
#include <tessaline/platform/automation/Ref.h>

namespace tesl {

// One measured point of the common model. Features keep clones of the points a reader
// makes, so no point object is shared between features.
class QJSurveyPoint final : public ISurveyPoint {
public:
    static Ref<QJSurveyPoint> Create();

    Double X() override { return x_; }
    Double Y() override { return y_; }
    // The measured elevation with the vertical adjustment added; raises 6 when the sum overflows.
    Double Z() override;
    Text Code() override { return code_ ? code_->code : Text(); }
    Text CodeDescription() override { return code_ ? code_->description.str() : Text(); }
    Long Id() override { return id_; }
    Double VerticalAdjustment() override { return verticalAdjustment_; }
    Double Station() override { return station_; }
    Text PointTag() override { return pointTag_.str(); }
    Double LateralOffset() override { return lateralOffset_; }
    Double BaselineOffset() override { return baselineOffset_; }

    // Sets every value but the lateral offset; the id text becomes the tag and, when it is a
    // number of at most ten characters that fits 32 bits, the Id (else 0).
    void Initialize(std::string_view idText, Double x, Double y, Double z, Double verticalAdjustment,
                    const Text& code, const SharedText& codeDescription, Double station, Double baselineOffset);
    // The same with the code and its description shared with other points (none for neither).
    void Initialize(std::string_view idText, Double x, Double y, Double z, Double verticalAdjustment,
                    SharedPointCode code, Double station, Double baselineOffset);

    void put_Station(Double value) { station_ = value; }
    void put_LateralOffset(Double value) { lateralOffset_ = value; }
    void put_BaselineOffset(Double value) { baselineOffset_ = value; }

    // A new point made from this one's stored values, its Id (derived from the tag) included;
    // the lateral offset starts at 0. Made in the current point arena, if there is one.
    Ref<QJSurveyPoint> Clone();

private:
    Long id_ = UndefinedId;
    Double x_ = UndefinedValue;
    Double y_ = UndefinedValue;
    Double z_ = UndefinedValue;
    Double verticalAdjustment_ = 0;
    CompactText pointTag_;
    SharedPointCode code_;
    Double station_ = UndefinedValue;
    Double lateralOffset_ = 0;
    Double baselineOffset_ = UndefinedValue;
};

}  // namespace tesl
