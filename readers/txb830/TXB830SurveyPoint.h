#pragma once
#include <tessaline/core/model/ISurveyPoint.h>
#include <tessaline/core/text/SharedText.h>
#include <tessaline/platform/automation/Ref.h>

namespace tesl {

// One point of a TXB830 cross section: its offset along the section is both its station and
// its baseline offset, and its distance from the section line its lateral offset.
class TXB830SurveyPoint final : public ISurveyPoint {
public:
    static Ref<TXB830SurveyPoint> Create();

    // Sets every value once.
    void InitSurveyPoint(Long id, Double x, Double y, Double z, const Text& code, const SharedText& codeDescription,
                         Double station, Double lateralOffset);

    Double X() override { return x_; }
    Double Y() override { return y_; }
    Double Z() override { return z_; }
    Text Code() override { return code_; }
    Text CodeDescription() override { return codeDescription_; }
    Long Id() override { return id_; }
    Double VerticalAdjustment() override { return 0; }
    Double Station() override { return station_; }
    // The Id as a decimal number.
    Text PointTag() override;
    Double LateralOffset() override { return lateralOffset_; }
    Double BaselineOffset() override { return station_; }

private:
    Long id_ = 0;
    Double x_ = 0;
    Double y_ = 0;
    Double z_ = 0;
    Text code_;
    SharedText codeDescription_;
    Double station_ = 0;
    Double lateralOffset_ = 0;
};

}  // namespace tesl
