#pragma once
#include <memory>

#include <tessaline/core/model/IGage.h>
#include <tessaline/core/model/IProfileCenterline.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/core/model/IVerticalControl.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/core/text/SharedText.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/readers/entities/FitPointList.h>
#include <tessaline/readers/entities/QJSurveyPoint.h>
#include <tessaline/readers/entities/QJSurveyPointIterator.h>

namespace tesl {

// A line surveyed along a channel: its start point and station, the points measured along it
// in the order recorded, and the water-surface, benchmark, gage and field-book values of its
// survey. It keeps clones of the points it is given.
class QJProfileCenterline final : public IProfileCenterline, public std::enable_shared_from_this<QJProfileCenterline> {
public:
    static Ref<QJProfileCenterline> Create();

    // Stores the start point, start station and alternate name, and makes the water-surface
    // elevation undefined; whether it was given explicitly stays as it was.
    void Initialize(Double startX, Double startY, Double station, const Text& altName);
    // Sets every stored point's Station from a station calculator, along the baseline when
    // there is one. A profile without points is left alone. The calculator's errors pass to
    // the caller before any point has changed, so the points keep the stations they had (none,
    // as read).
    void BuildStationing(const Ref<ITraverse>& baseline);
    // Stores a clone of the point, whatever its values.
    void AddPoint(const Ref<QJSurveyPoint>& point);
    // Room for that many points ahead of their adding, and how many are stored.
    void ReservePoints(std::size_t count) { points_->reserve(count); }
    std::size_t StoredPointCount() const { return points_->size(); }
    // Gives back the room beyond the stored points once no more are coming.
    void FitPoints() { FitPointList(points_); }
    // The line the profile was declared on, where a failure that belongs to it is reported; -1
    // until it is set.
    void put_DeclaredLine(Long line) { declaredLine_ = line; }
    Long DeclaredLine() const { return declaredLine_; }
    void put_Benchmark(const Ref<IVerticalControl>& value) { benchmark_ = value; }
    void put_Description(const Text& value) { description_ = value; }
    void put_Gage(const Ref<IGage>& value) { gage_ = value; }
    void put_WaterSurfaceElevation(Double value);
    // The survey date and the water-surface time are one value: both setters replace it, and
    // only this one makes the water surface explicit.
    void put_SurveyDate(Date value) { surveyDate_ = value; }
    void put_WaterSurfaceTime(Date value);
    void put_FieldBook(const SharedText& value) { fieldBook_ = value; }
    void put_PageNumber(const SharedText& value) { pageNumber_ = value; }

    // A new iterator over the stored points themselves, in the order added.
    Ref<ISurveyPointIterator> Points() override;
    Double StartX() override { return startX_; }
    Double StartY() override { return startY_; }
    Double Station() override { return station_; }
    Text AltName() override { return altName_; }
    Ref<IVerticalControl> Benchmark() override { return benchmark_; }
    // An explicit water surface hides the gage and its values.
    Ref<IGage> Gage() override;
    Text FieldBook() override { return fieldBook_; }
    Text PageNumber() override { return pageNumber_; }
    Double WaterSurfaceElevation() override;
    Date WaterSurfaceTime() override;
    Date SurveyDate() override { return surveyDate_; }
    Text Description() override { return description_; }

private:
    std::shared_ptr<QJSurveyPointIterator::List> points_ = std::make_shared<QJSurveyPointIterator::List>();
    Double startX_ = 0;
    Double startY_ = 0;
    Double station_ = 0;
    Text altName_;
    Date surveyDate_ = UndefinedDate;
    Double waterSurfaceElevation_ = 0;
    bool explicitWaterSurface_ = false;
    Ref<IVerticalControl> benchmark_;
    Ref<IGage> gage_;
    SharedText fieldBook_;
    SharedText pageNumber_;
    Text description_;
    Long declaredLine_ = -1;
};

}  // namespace tesl
