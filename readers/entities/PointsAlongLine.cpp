#include <tessaline/readers/entities/PointsAlongLine.h>

#include <typeinfo>

#include <tessaline/core/geometry/PlaneHelpers.h>
#include <tessaline/core/text/QuickSort.h>
#include <tessaline/platform/automation/CheckedDouble.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/readers/entities/QJSurveyPoint.h>

namespace tesl {
namespace {

// The sort records are numbered from 1; the order of equal stations depends on it.
constexpr Long kSortLowerBound = 1;

// The terms of the line that every point's projection uses, worked out once per request: the
// same operations in the same order as ProjectionParameter, DistanceSquared and PointOnLine
// make per point, so the values are the same and so is the first failure.
struct LineTerms {
    PlanePoint start;
    CheckedDouble dx;
    CheckedDouble dy;
    CheckedDouble lengthSquared;
    CheckedDouble length;
};

LineTerms TermsOf(PlanePoint start, PlanePoint stop) {
    const CheckedDouble dx = CheckedDouble(stop.x) - start.x;
    const CheckedDouble dy = CheckedDouble(stop.y) - start.y;
    const CheckedDouble lengthSquared = dx * dx + dy * dy;
    return {start, dx, dy, lengthSquared, Sqrt(DistanceSquared(start.x, start.y, stop.x, stop.y))};
}

// Writes the point's station and lateral offset along the line and returns the station.
Double ProjectOntoLine(QJSurveyPoint& point, const LineTerms& line) {
    const PlanePoint p{point.X(), point.Y()};
    const PlanePoint a = line.start;
    const CheckedDouble along = (CheckedDouble(p.x) - a.x) * line.dx + (CheckedDouble(p.y) - a.y) * line.dy;
    const Double t = (along / line.lengthSquared).value();
    const Double station = (line.length * t).value();
    const PlanePoint foot{(a.x + t * line.dx).value(), (a.y + t * line.dy).value()};
    point.put_Station(station);
    point.put_LateralOffset(RoundDecimals(PointDistance(foot.x, foot.y, p.x, p.y), 3));
    return station;
}

// Writes every point's station and offset, in list order, handing each station and the point's
// position to take(station, position).
template <class Take>
void Project(const QJSurveyPointIterator::List& points, Double startX, Double startY, Double stopX, Double stopY,
             Take&& take) {
    if (points.empty()) RaiseRuntimeError(SubscriptOutOfRange);
    const LineTerms line = TermsOf({startX, startY}, {stopX, stopY});
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Ref<ISurveyPoint>& point = points[i];
        // The class is final: comparing the exact type answers what a query would, for less.
        if (!point) RaiseRuntimeError(TypeMismatch);
        ISurveyPoint& object = *point;
        if (typeid(object) != typeid(QJSurveyPoint)) RaiseRuntimeError(TypeMismatch);
        take(ProjectOntoLine(static_cast<QJSurveyPoint&>(object), line), static_cast<Long>(i));
    }
}

// The points in the order of their sort records.
std::shared_ptr<QJSurveyPointIterator::List> InRecordOrder(const QJSurveyPointIterator::List& points,
                                                           std::vector<SortItem<Long>> records) {
    SortByKey(records, kSortLowerBound);
    auto sorted = std::make_shared<QJSurveyPointIterator::List>();
    sorted->reserve(records.size());
    for (const SortItem<Long>& record : records) sorted->push_back(points[static_cast<std::size_t>(record.Item)]);
    return sorted;
}

}  // namespace

std::shared_ptr<QJSurveyPointIterator::List> SortedAlongLine(const QJSurveyPointIterator::List& points,
                                                             Double startX, Double startY, Double stopX,
                                                             Double stopY) {
    // The sort records: each point's station, written as it is worked out, and its position.
    std::vector<SortItem<Long>> records;
    records.reserve(points.size());
    Project(points, startX, startY, stopX, stopY,
            [&](Double station, Long position) { records.push_back({station, position}); });
    return InRecordOrder(points, std::move(records));
}

std::shared_ptr<QJSurveyPointIterator::List> SortedByWrittenStation(const QJSurveyPointIterator::List& points) {
    std::vector<SortItem<Long>> records;
    records.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) records.push_back({points[i]->Station(), static_cast<Long>(i)});
    return InRecordOrder(points, std::move(records));
}

bool InStationOrder(const QJSurveyPointIterator::List& points) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (!(points[i - 1]->Station() < points[i]->Station())) return false;
    }
    return true;
}

void ProjectAlongLine(const QJSurveyPointIterator::List& points, Double startX, Double startY, Double stopX,
                      Double stopY) {
    Project(points, startX, startY, stopX, stopY, [](Double, Long) {});
}

}  // namespace tesl
