#include <tessaline/core/geometry/NearestFirst.h>

#include <tessaline/core/geometry/NearestPointLocator.h>
#include <tessaline/core/geometry/PlaneHelpers.h>
#include <tessaline/core/text/QuickSort.h>
#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {

bool NearestFirst::Later::operator()(const Candidate& a, const Candidate& b) const {
    if (a.key != b.key) return a.key > b.key;
    // A cell whose bound equals a node's distance may hold a node at that distance: it is
    // opened first, so that a node on top has every node of its distance beside it.
    if (a.cell != b.cell) return !a.cell;
    return a.at > b.at;
}

NearestFirst::NearestFirst(const std::vector<LocatorNode>& nodes, const LocatorIndex* index, Double x, Double y,
                           std::size_t count)
    : nodes_(nodes), index_(index), x_(x), y_(y), count_(count) {
    if (!index_ || !index_->AllDistancesFinite(x, y)) {
        index_ = nullptr;
        SortAll();
        return;
    }
    candidates_.push({LocatorIndex::Bound(index_->Root(), x, y), true, 0});
}

void NearestFirst::SortAll() {
    std::vector<SortItem<Long>> byDistance;
    byDistance.reserve(nodes_.size());
    for (const LocatorNode& node : nodes_) byDistance.push_back({DistanceSquared(node.X, node.Y, x_, y_), node.Id});
    SortByKey(byDistance, 0);
    sorted_.clear();
    for (const SortItem<Long>& record : byDistance) sorted_.push_back(record.Item);
}

bool NearestFirst::NodeFirst() {
    while (!candidates_.empty() && candidates_.top().cell) {
        const LocatorIndex::Cell& cell = index_->At(candidates_.top().at);
        candidates_.pop();
        if (cell.low) {
            for (const std::size_t half : {*cell.low, *cell.high}) {
                candidates_.push({LocatorIndex::Bound(index_->At(half), x_, y_), true, half});
            }
            continue;
        }
        for (std::size_t k = cell.begin; k < cell.end; ++k) {
            const std::size_t position = index_->Position(k);
            const LocatorNode& node = nodes_[position];
            candidates_.push({DistanceSquared(node.X, node.Y, x_, y_), false, position});
        }
    }
    return !candidates_.empty();
}

Long NearestFirst::Next() {
    if (taken_ >= count_) RaiseRuntimeError(SubscriptOutOfRange);
    if (SortedAll()) return sorted_[taken_++];
    NodeFirst();
    const Candidate nearest = candidates_.top();
    candidates_.pop();
    // Every node nearer than this one was handed out, each alone at its distance, so the sort
    // put them first in this order; a node at the same distance leaves the order to the sort.
    if (!candidates_.empty() && !candidates_.top().cell && candidates_.top().key == nearest.key) {
        SortAll();
        return sorted_[taken_++];
    }
    ++taken_;
    return nodes_[nearest.at].Id;
}

std::pair<std::size_t, Double> NearestFirst::Closest() {
    NodeFirst();
    Candidate nearest = candidates_.top();
    candidates_.pop();
    while (!candidates_.empty() && !candidates_.top().cell && candidates_.top().key == nearest.key) {
        if (candidates_.top().at < nearest.at) nearest = candidates_.top();
        candidates_.pop();
    }
    return {nearest.at, nearest.key};
}

}  // namespace tesl
