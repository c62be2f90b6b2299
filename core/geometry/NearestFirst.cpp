#include <tessaline/core/geometry/NearestFirst.h>

#include <tessaline/core/geometry/NearestPointLocator.h>
#include <tessaline/core/geometry/PlaneHelpers.h>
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
    sorted_.clear();
    sorted_.reserve(nodes_.size());
    for (const LocatorNode& node : nodes_) sorted_.push_back({DistanceSquared(node.X, node.Y, x_, y_), node.Id});
    SortByKey(sorted_, 0);
    sortedAll_ = true;
}

void NearestFirst::NodeFirst() {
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
}

NearestFirst::Ties NearestFirst::NextTies() {
    if (taken_ >= count_) RaiseRuntimeError(SubscriptOutOfRange);
    // In the sort's order, one at a time, as the sort hands them out.
    if (sortedAll_) return {{sorted_[taken_++].Item}, true};

    NodeFirst();
    const Double distance = candidates_.top().key;
    Ties ties{{}, false};
    // Every node nearer than these was handed out before them, so the sort puts these next,
    // in an order of its own when there are several.
    while (!candidates_.empty() && !candidates_.top().cell && candidates_.top().key == distance) {
        ties.ids.push_back(nodes_[candidates_.top().at].Id);
        candidates_.pop();
    }
    taken_ += ties.ids.size();
    ties.ordered = ties.ids.size() == 1;
    if (taken_ > count_) {
        Order(ties);
        ties.ids.resize(ties.ids.size() - (taken_ - count_));
        taken_ = count_;
    }
    return ties;
}

void NearestFirst::Order(Ties& ties) {
    if (ties.ordered) return;
    if (!sortedAll_) SortAll();
    // The nodes nearer than the ties fill the sort's first places; the ties come next.
    const std::size_t first = taken_ - ties.ids.size();
    for (std::size_t k = 0; k < ties.ids.size(); ++k) ties.ids[k] = sorted_[first + k].Item;
    ties.ordered = true;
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
