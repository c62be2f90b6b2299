#include <tessaline/readers/entities/QJSurveyPointIterator.h>

#include <vector>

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

}  // namespace

Ref<QJSurveyPointIterator> QJSurveyPointIterator::Create() { return MakeRef<QJSurveyPointIterator>(); }

void QJSurveyPointIterator::InitPoints(std::shared_ptr<List> points) {
    Share(std::move(points));
    Initialize();
}

void QJSurveyPointIterator::InitPointsSorted(const List& points, Double startX, Double startY, Double stopX,
                                             Double stopY) {
    if (points.empty()) RaiseRuntimeError(SubscriptOutOfRange);
    const PlanePoint start{startX, startY};
    const PlanePoint stop{stopX, stopY};

    std::vector<SortItem<Ref<ISurveyPoint>>> records;
    records.reserve(points.size());
    for (const Ref<ISurveyPoint>& point : points) {
        const Ref<QJSurveyPoint> qjPoint = query<QJSurveyPoint>(point);
        if (!qjPoint) RaiseRuntimeError(TypeMismatch);
        records.push_back({ProjectOntoLine(*qjPoint, start, stop), point});
    }
    SortByKey(records, kSortLowerBound);

    auto sorted = std::make_shared<List>();
    sorted->reserve(records.size());
    for (auto& record : records) sorted->push_back(std::move(record.Item));
    Share(std::move(sorted));
    Initialize();
}

}  // namespace tesl
