#include <tessaline/readers/entities/PointsAlongLine.h>

#include <tessaline/core/text/QuickSort.h>
#include <tessaline/platform/automation/CheckedMath.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/readers/entities/QJSurveyPoint.h>

namespace tesl {
namespace {

// The sort records are numbered from 1; the order of equal stations depends on it.
constexpr Long kSortLowerBound = 1;

// Writes the point's station and lateral offset along the line and returns the station.
Double ProjectOntoLine(QJSurveyPoint& point, Double startX, Double startY, Double dx, Double dy) {
    const Double x = point.X();
    const Double y = point.Y();
    const Double ax = CheckedSub(x, startX);
    const Double ay = CheckedSub(y, startY);
    const Double lengthSquared = CheckedAdd(CheckedMul(dx, dx), CheckedMul(dy, dy));
    const Double t = CheckedDiv(CheckedAdd(CheckedMul(dx, ax), CheckedMul(dy, ay)), lengthSquared);
    const Double station = CheckedMul(CheckedSqrt(lengthSquared), t);
    const Double footX = CheckedAdd(CheckedMul(dx, t), startX);
    const Double footY = CheckedAdd(CheckedMul(dy, t), startY);
    const Double offY = CheckedSub(footY, y);
    const Double offX = CheckedSub(footX, x);
    const Double lateral = CheckedSqrt(CheckedAdd(CheckedMul(offY, offY), CheckedMul(offX, offX)));
    point.put_Station(station);
    point.put_LateralOffset(RoundDecimals(lateral, 3));
    return station;
}

}  // namespace

std::shared_ptr<QJSurveyPointIterator::List> PointsAlongLine::Sorted(const QJSurveyPointIterator::List& points,
                                                                    Double startX, Double startY, Double stopX,
                                                                    Double stopY) {
    if (points.empty()) RaiseRuntimeError(SubscriptOutOfRange);
    const Double dx = CheckedSub(stopX, startX);
    const Double dy = CheckedSub(stopY, startY);

    std::vector<Double> stations;
    stations.reserve(points.size());
    for (const Ref<ISurveyPoint>& point : points) {
        const Ref<QJSurveyPoint> qjPoint = query<QJSurveyPoint>(point);
        if (!qjPoint) RaiseRuntimeError(TypeMismatch);
        stations.push_back(ProjectOntoLine(*qjPoint, startX, startY, dx, dy));
    }

    if (stations != stations_) {
        std::vector<SortItem<Long>> records;
        records.reserve(stations.size());
        for (std::size_t i = 0; i < stations.size(); ++i) records.push_back({stations[i], static_cast<Long>(i)});
        SortByKey(records, kSortLowerBound);
        order_.clear();
        for (const SortItem<Long>& record : records) order_.push_back(record.Item);
        stations_ = std::move(stations);
    }

    auto sorted = std::make_shared<QJSurveyPointIterator::List>();
    sorted->reserve(order_.size());
    for (const Long position : order_) sorted->push_back(points[static_cast<std::size_t>(position)]);
    return sorted;
}

}  // namespace tesl
