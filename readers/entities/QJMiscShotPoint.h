#pragma once
#include <tessaline/core/model/IGage.h>
#include <tessaline/core/model/IMiscShotPoint.h>
#include <tessaline/core/model/IVerticalControl.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/core/text/SharedText.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/readers/entities/QJSurveyPoint.h>

namespace tesl {

// A single miscellaneous shot: one point with the description, benchmark, gage and
// field-book values current when it was measured. It has no water surface of its own.
class QJMiscShotPoint final : public IMiscShotPoint {
public:
    static Ref<QJMiscShotPoint> Create();

    void SetDescription(const SharedText& value) { description_ = value; }
    // Stores a clone of the point.
    void SetPoint(const Ref<QJSurveyPoint>& point) { point_ = point->Clone(); }
    void put_Benchmark(const Ref<IVerticalControl>& value) { benchmark_ = value; }
    void put_FieldBook(const SharedText& value) { fieldBook_ = value; }
    void put_PageNumber(const SharedText& value) { pageNumber_ = value; }
    void put_SurveyDate(Date value) { surveyDate_ = value; }
    void put_Gage(const Ref<IGage>& value) { gage_ = value; }
    // A new shot sharing this one's benchmark and gage, with a clone of its point.
    Ref<IMiscShotPoint> Clone();

    // The stored point itself.
    Ref<ISurveyPoint> Point() override { return point_; }
    Text Description() override { return description_; }
    Ref<IVerticalControl> Benchmark() override { return benchmark_; }
    Text FieldBook() override { return fieldBook_; }
    Text PageNumber() override { return pageNumber_; }
    Date SurveyDate() override { return surveyDate_; }
    Ref<IGage> Gage() override { return gage_; }
    // The gage's values, undefined without a gage.
    Double WaterSurfaceElevation() override;
    Date WaterSurfaceTime() override;

private:
    Ref<QJSurveyPoint> point_ = QJSurveyPoint::Create();
    SharedText description_;
    Ref<IVerticalControl> benchmark_;
    SharedText fieldBook_;
    SharedText pageNumber_;
    Date surveyDate_ = UndefinedDate;
    Ref<IGage> gage_;
};

}  // namespace tesl
