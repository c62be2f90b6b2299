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

// Writes the point's station and lateral offset along the line from start to stop and returns
// the station.
Double ProjectOntoLine(QJSurveyPoint& point, PlanePoint start, PlanePoint stop) {
    const PlanePoint p{point.X(), point.Y()};
    const Double t = ProjectionParameter(start, stop, p);
    const Double station = (Sqrt(DistanceSquared(start.x, start.y, stop.x, stop.y)) * t).value();
    const PlanePoint foot = PointOnLine(start, stop, t);
    point.put_Station(station);
    point.put_LateralOffset(RoundDecimals(PointDistance(foot.x, foot.y, p.x, p.y), 3));
    return station;
}

// The sort records of the points: each one's station, written as it is worked out, and its
// position in the list.
std::vector<SortItem<Long>> Project(const QJSurveyPointIterator::List& points, Double startX, Double startY,
                                    Double stopX, Double stopY) {
    if (points.empty()) RaiseRuntimeError(SubscriptOutOfRange);
    const PlanePoint start{startX, startY};
    const PlanePoint stop{stopX, stopY};
    std::vector<SortItem<Long>> records;
    records.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Ref<ISurveyPoint>& point = points[i];
        // The class is final: comparing the exact type answers what a query would, for less.
        if (!point || typeid(*point) != typeid(QJSurveyPoint)) RaiseRuntimeError(TypeMismatch);
        records.push_back({ProjectOntoLine(static_cast<QJSurveyPoint&>(*point), start, stop), static_cast<Long>(i)});
    }
    return records;
}

}  // namespace

std::shared_ptr<QJSurveyPointIterator::List> SortedAlongLine(const QJSurveyPointIterator::List& points,
                                                             Double startX, Double startY, Double stopX,
                                                             Double stopY) {
    std::vector<SortItem<Long>> records = Project(points, startX, startY, stopX, stopY);
    SortByKey(records, kSortLowerBound);
    auto sorted = std::make_shared<QJSurveyPointIterator::List>();
    sorted->reserve(records.size());
    for (const SortItem<Long>& record : records) sorted->push_back(points[static_cast<std::size_t>(record.Item)]);
    return sorted;
}

void ProjectAlongLine(const QJSurveyPointIterator::List& points, Double startX, Double startY, Double stopX,
                      Double stopY) {
    Project(points, startX, startY, stopX, stopY);
}

}  // namespace tesl
