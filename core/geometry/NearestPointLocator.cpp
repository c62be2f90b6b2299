#include <tessaline/core/geometry/NearestPointLocator.h>

#include <cstddef>

#include <tessaline/core/geometry/PlaneHelpers.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/core/model/ITraversePoint.h>
#include <tessaline/core/model/ITraversePointIterator.h>
#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {
namespace {

// Fewer nodes than this are simply scanned or sorted.
constexpr std::size_t kIndexedNodes = 64;
// Nearest-node scans of the same nodes before the index is built for the next ones.
constexpr Long kScansBeforeIndex = 16;

}  // namespace

void Locator::RemoveAllPoints() {
    nodes_.clear();
    index_.reset();
    indexTried_ = false;
    scans_ = 0;
}

void Locator::AddPoint(Double x, Double y, Long id) {
    nodes_.push_back({x, y, id});
    index_.reset();
    indexTried_ = false;
    scans_ = 0;
}

void Locator::LoadBaseline(const Ref<ITraverse>& baseline) {
    RemoveAllPoints();
    const Ref<ITraversePointIterator> points = baseline->TraversePoints();
    points->Initialize();
    Long id = 0;
    for (Ref<ITraversePoint> point = points->GetNext(); point; point = points->GetNext()) {
        AddPoint(point->Easting(), point->Northing(), id++);
    }
}

const LocatorIndex* Locator::Index() const {
    if (!indexTried_ && nodes_.size() >= kIndexedNodes) {
        index_ = LocatorIndex::Build(nodes_);
        indexTried_ = true;
    }
    return index_ ? &*index_ : nullptr;
}

Long Locator::FindClosestPoint(Double x, Double y, Double& distance) const {
    if (nodes_.empty()) RaiseRuntimeError(SubscriptOutOfRange);
    const LocatorIndex* index = ++scans_ > kScansBeforeIndex ? Index() : nullptr;
    if (index && index->AllDistancesFinite(x, y)) {
        // The earliest node at the least distance, as the scan below finds it.
        const auto [position, nearest] = NearestFirst(nodes_, index, x, y, nodes_.size()).Closest();
        distance = nearest;
        return position == 0 ? 0 : nodes_[position].Id;
    }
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
    NearestFirst nearest = Nearest(x, y, n);
    std::vector<Long> ids;
    ids.reserve(static_cast<std::size_t>(n));
    while (ids.size() < static_cast<std::size_t>(n)) {
        NearestFirst::Ties ties = nearest.NextTies();
        nearest.Order(ties);
        ids.insert(ids.end(), ties.ids.begin(), ties.ids.end());
    }
    return ids;
}

NearestFirst Locator::Nearest(Double x, Double y, Long n) const {
    if (nodes_.empty() || n < 0 || static_cast<std::size_t>(n) > nodes_.size()) {
        RaiseRuntimeError(SubscriptOutOfRange);
    }
    return NearestFirst(nodes_, Index(), x, y, static_cast<std::size_t>(n));
}

}  // namespace tesl
