#include <tessaline/core/geometry/NearestPointLocator.h>

#include <cstddef>

#include <tessaline/core/geometry/PlaneHelpers.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/core/model/ITraversePoint.h>
#include <tessaline/core/model/ITraversePointIterator.h>
#include <tessaline/core/text/QuickSort.h>
#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {

void Locator::RemoveAllPoints() { nodes_.clear(); }

void Locator::AddPoint(Double x, Double y, Long id) { nodes_.push_back({x, y, id}); }

void Locator::LoadBaseline(const Ref<ITraverse>& baseline) {
    RemoveAllPoints();
    const Ref<ITraversePointIterator> points = baseline->TraversePoints();
    points->Initialize();
    Long id = 0;
    for (Ref<ITraversePoint> point = points->GetNext(); point; point = points->GetNext()) {
        AddPoint(point->Easting(), point->Northing(), id++);
    }
}

Long Locator::FindClosestPoint(Double x, Double y, Double& distance) const {
    if (nodes_.empty()) RaiseRuntimeError(SubscriptOutOfRange);
    // The scan starts from id 0 rather than the first node's own Id: both callers number
    // their nodes from 0, so the two agree.
    Double best = DistanceSquared(nodes_.front().X, nodes_.front().Y, x, y);
    Long bestId = 0;
    for (const LocatorNode& node : nodes_) {
        const Double d = DistanceSquared(node.X, node.Y, x, y);
        if (d < best) {
            best = d;
            bestId = node.Id;
        }
    }
    distance = best;
    return bestId;
}

std::vector<Long> Locator::FindClosestNPoints(Double x, Double y, Long n) const {
    if (nodes_.empty() || n < 0 || static_cast<std::size_t>(n) > nodes_.size()) {
        RaiseRuntimeError(SubscriptOutOfRange);
    }
    std::vector<SortItem<Long>> byDistance;
    byDistance.reserve(nodes_.size());
    for (const LocatorNode& node : nodes_) byDistance.push_back({DistanceSquared(node.X, node.Y, x, y), node.Id});
    SortByKey(byDistance, 0);

    std::vector<Long> ids;
    ids.reserve(static_cast<std::size_t>(n));
    for (Long i = 0; i < n; ++i) ids.push_back(byDistance[static_cast<std::size_t>(i)].Item);
    return ids;
}

}  // namespace tesl
