/*
 * Collects clones of a section's points, projects them onto the range line when they are first
 * asked for, and chooses between gage and explicit water-surface values. Initialize and AddPoint
 * clear stationsWritten_, ShownPointCount sets it once the stations and inStationOrder_ are up to
 * date, and Points goes through ShownPointCount before it reads either.
 */
#include <tessaline/readers/entities/QJCrossSection.h>

#include <tessaline/core/geometry/PlaneHelpers.h>
#include <tessaline/core/model/IGage.h>
#include <tessaline/core/model/IVerticalControl.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/readers/entities/PointsAlongLine.h>

namespace tesl {

Ref<QJCrossSection> QJCrossSection::Create() { return MakeRef<QJCrossSection>(); }

Ref<ISurveyPointIterator> QJCrossSection::Points() {
    auto points = QJSurveyPointIterator::Create();
    if (ShownPointCount() == 0) return points;
    // Points already in order along the line, as they mostly come, are handed out as the
    // section keeps them: AddPoint copies the list before changing one that is out.
    points->InitPoints(inStationOrder_ ? points_ : SortedByWrittenStation(*points_));
    return points;
}

std::size_t QJCrossSection::ShownPointCount() {
    if (points_->size() < 2) return 0;
    if (!stationsWritten_ && !RangeLineMeasures()) {
        // No line to measure along: the points keep the order they were surveyed in, with no
        // station or offset. The stored points are all clones this section made.
        for (const Ref<ISurveyPoint>& point : *points_) {
            auto& stored = static_cast<QJSurveyPoint&>(*point);
            stored.put_Station(UndefinedValue);
            stored.put_LateralOffset(UndefinedValue);
        }
        // Set directly, since the stations now all hold the same marker and InStationOrder, which
        // wants them strictly ascending, would answer false.
        inStationOrder_ = true;
    } else if (!stationsWritten_) {
        ProjectAlongLine(*points_, startX_, startY_, stopX_, stopY_);
        // On a line from (0, 0) to (100, 0), points at x 10, 30 and 20 get those stations; 30
        // before 20 makes this false, and Points then sorts. Equal stations make it false too.
        inStationOrder_ = InStationOrder(*points_);
    }
    stationsWritten_ = true;
    return points_->size();
}

Ref<IGage> QJCrossSection::Gage() { return explicitWaterSurface_ ? Ref<IGage>() : gage_; }

Double QJCrossSection::WaterSurfaceElevation() {
    // Either water-surface setter turns the gage off: with only a time set, this gives the
    // no-value marker even if the gage has an elevation.
    if (explicitWaterSurface_) return waterSurfaceElevation_;
    return gage_ ? gage_->WaterSurfaceElevation() : UndefinedValue;
}

Date QJCrossSection::WaterSurfaceTime() {
    if (explicitWaterSurface_) return surveyDate_;
    return gage_ ? gage_->MeasurementDate() : UndefinedDate;
}

void QJCrossSection::Initialize(Double startX, Double startY, Double stopX, Double stopY, Date surveyDate,
                                Double station, const Text& altName) {
    startX_ = startX;
    startY_ = startY;
    stopX_ = stopX;
    stopY_ = stopY;
    surveyDate_ = surveyDate;
    station_ = station;
    altName_ = altName;
    stationsWritten_ = false;
    if (RangeLineHasNoLength()) {
        gridAzimuth_ = UndefinedValue;
        Ref<IMonitor>(monitor_.lock())
            ->AppendError("Cross-section range line end points must have different coordinates");
        return;
    }
    if (RangeLineUnread()) {
        gridAzimuth_ = UndefinedValue;
        return;
    }
    gridAzimuth_ = RoundDecimals(CalculateAzimuth(startX, startY, stopX, stopY), 3);
}

void QJCrossSection::AddPoint(const Ref<QJSurveyPoint>& point) {
    if (point->Id() == UndefinedId || point->X() == UndefinedValue || point->Y() == UndefinedValue ||
        point->Z() == UndefinedValue) {
        return;
    }
    // An iterator may share this list, so it is copied before the append and the iterator's list
    // keeps its length. The copy refers to the same point objects, so stations written later reach
    // those too.
    if (points_.use_count() > 1) points_ = std::make_shared<QJSurveyPointIterator::List>(*points_);
    points_->push_back(point->Clone());
    stationsWritten_ = false;
}

void QJCrossSection::put_WaterSurfaceElevation(Double value) {
    waterSurfaceElevation_ = value;
    explicitWaterSurface_ = true;
}

void QJCrossSection::put_WaterSurfaceTime(Date value) {
    // A later Initialize overwrites this value, so the call belongs after it.
    surveyDate_ = value;
    explicitWaterSurface_ = true;
}

}  // namespace tesl
