#pragma once
#include <tessaline/core/model/ISurveyPoint.h>
#include <tessaline/core/text/SharedText.h>
#include <tessaline/platform/automation/Ref.h>

namespace tesl {

// One point of a PRO profile, with the station written in the file.
class ProSurveyPoint final : public ISurveyPoint {
public:
    static Ref<ProSurveyPoint> Create();

    // Sets every value once.
    void Init(Long id, Double station, Double x, Double y, Double z, const Text& code,
              const SharedText& codeDescription);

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
    Double LateralOffset() override { return 0; }
    Double BaselineOffset() override { return 0; }

private:
    Long id_ = 0;
    Double station_ = 0;
    Double x_ = 0;
    Double y_ = 0;
    Double z_ = 0;
    Text code_;
    SharedText codeDescription_;
};

}  // namespace tesl
