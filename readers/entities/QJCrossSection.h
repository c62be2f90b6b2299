#pragma once
#include <memory>

#include <tessaline/core/model/ICrossSection.h>
#include <tessaline/core/model/IMonitor.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/core/text/SharedText.h>
#include <tessaline/readers/entities/FitPointList.h>
#include <tessaline/readers/entities/QJSurveyPoint.h>
#include <tessaline/readers/entities/QJSurveyPointIterator.h>

namespace tesl {

// A range line with the points measured across it and the water-surface, benchmark, gage
// and field-book values of its survey. It keeps clones of the points it is given and, on
// every request, orders them along the range line by their stations and offsets.
class QJCrossSection final : public ICrossSection {
public:
    static Ref<QJCrossSection> Create();

    // A new iterator over the stored points sorted along the range line; empty when fewer than
    // 2 points are stored. Along a range line that measures nothing (no length, or an end that
    // did not read) the points keep their stored order and have no station or lateral offset
    // (the no-value marker).
    Ref<ISurveyPointIterator> Points() override;
    // The number of points Points would give, with the same writing of stations and offsets
    // and the same failures, but no list made.
    // The stations and offsets are worked out the first time either is asked for after the
    // line or the points changed; later requests find them written and the same, so they only
    // sort (Points) or count (ShownPointCount). A failed projection is tried again next time.
    std::size_t ShownPointCount();
    Double StartX() override { return startX_; }
    Double StartY() override { return startY_; }
    Double StopX() override { return stopX_; }
    Double StopY() override { return stopY_; }
    Double Station() override { return station_; }
    Text RangeName() override { return rangeName_; }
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
    Double GridAzimuth() override { return gridAzimuth_; }
    Double GeodeticAzimuth() override { return UndefinedValue; }
    Double BaselineIntersectX() override { return baselineIntersectX_; }
    Double BaselineIntersectY() override { return baselineIntersectY_; }

    // Stores the range line, date, station and alternate name and computes the grid azimuth
    // (rounded to 3 decimals). A range line whose ends coincide has no azimuth and is reported
    // through the monitor, which must be set first; the cross section remains with its points.
    // A range line with an end that did not read has no azimuth either; its parser reported it.
    void Initialize(Double startX, Double startY, Double stopX, Double stopY, Date surveyDate, Double station,
                    const Text& altName);
    // The reader's monitor, held without owning it.
    void put_monitor(std::weak_ptr<IMonitor> monitor) { monitor_ = std::move(monitor); }
    // Stores a clone of the point, unless its Id, X, Y or adjusted Z is the no-value marker.
    void AddPoint(const Ref<QJSurveyPoint>& point);
    // Room for that many stored points ahead of their adding, and how many are stored.
    void ReservePoints(std::size_t count) { points_->reserve(count); }
    std::size_t StoredPointCount() const { return points_->size(); }
    // Gives back the room beyond the stored points once no more are coming.
    void FitPoints() { FitPointList(points_); }
    // The line the section was declared on, where a failure that belongs to it is reported; -1
    // until it is set.
    void put_DeclaredLine(Long line) { declaredLine_ = line; }
    Long DeclaredLine() const { return declaredLine_; }

    void put_Benchmark(const Ref<IVerticalControl>& value) { benchmark_ = value; }
    void put_BaselineIntersectX(Double value) { baselineIntersectX_ = value; }
    void put_BaselineIntersectY(Double value) { baselineIntersectY_ = value; }
    void put_FieldBook(const SharedText& value) { fieldBook_ = value; }
    void put_Description(const Text& value) { description_ = value; }
    void put_PageNumber(const SharedText& value) { pageNumber_ = value; }
    void put_Gage(const Ref<IGage>& value) { gage_ = value; }
    void put_RangeName(const Text& value) { rangeName_ = value; }
    void put_WaterSurfaceElevation(Double value);
    // The water-surface time and the survey date are one value: this replaces both.
    void put_WaterSurfaceTime(Date value);

    // Whether the range line's ends coincide.
    bool RangeLineHasNoLength() const { return startX_ == stopX_ && startY_ == stopY_; }
    // Whether an end of the range line did not read (the no-value marker).
    bool RangeLineUnread() const {
        return startX_ == UndefinedValue || startY_ == UndefinedValue || stopX_ == UndefinedValue ||
               stopY_ == UndefinedValue;
    }
    // Whether anything can be measured along the range line: not when it has no length, nor when
    // an end did not read, since stations along a line to the no-value marker are no stations.
    bool RangeLineMeasures() const { return !RangeLineHasNoLength() && !RangeLineUnread(); }

private:
    std::weak_ptr<IMonitor> monitor_;
    // Shared with the iterators Points hands out while the order along the line is the stored
    // one.
    std::shared_ptr<QJSurveyPointIterator::List> points_ = std::make_shared<QJSurveyPointIterator::List>();
    bool stationsWritten_ = false;
    // Whether the stations as last written ascend in the stored order.
    bool inStationOrder_ = false;
    Double startX_ = 0;
    Double startY_ = 0;
    Double stopX_ = 0;
    Double stopY_ = 0;
    Double station_ = 0;
    Text altName_;
    Date surveyDate_ = UndefinedDate;
    Double waterSurfaceElevation_ = UndefinedValue;
    bool explicitWaterSurface_ = false;
    Ref<IVerticalControl> benchmark_;
    Ref<IGage> gage_;
    SharedText fieldBook_;
    SharedText pageNumber_;
    Text description_;
    Text rangeName_;
    Double baselineIntersectX_ = UndefinedValue;
    Double baselineIntersectY_ = UndefinedValue;
    Double gridAzimuth_ = UndefinedValue;
    Long declaredLine_ = -1;
};

}  // namespace tesl
