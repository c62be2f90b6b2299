#pragma once
#include <cstddef>
#include <queue>
#include <utility>
#include <vector>

#include <tessaline/core/geometry/LocatorIndex.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl {

struct LocatorNode;

// The locator's nodes one at a time, nearest to a position first, in exactly the order of
// the key sort over every node's squared distance (Locator::FindClosestNPoints), without
// that sort while the distances differ: candidates come from a best-first walk of the index.
// Nodes at equal distance come in the order that the sort of all nodes gives them, which
// depends on every node, so the first tie met falls back to that sort. Without an index, or
// when some node's distance would overflow (which the sort raises as run-time error 6), the
// sort is taken at once. Valid while the locator's nodes stay as they are.
class NearestFirst {
public:
    // Hands out at most count nodes, which must not be more than there are.
    NearestFirst(const std::vector<LocatorNode>& nodes, const LocatorIndex* index, Double x, Double y,
                 std::size_t count);

    // The Id of the next node. Past the count, raises run-time error 9.
    Long Next();

    // The position in the locator's list of the nearest node, the earliest winning a tie,
    // and its squared distance; only before Next, and only with an index.
    std::pair<std::size_t, Double> Closest();

    bool SortedAll() const { return !sorted_.empty(); }

private:
    struct Candidate {
        Double key;
        // A cell of the index (its bound) or a node (its squared distance).
        bool cell;
        std::size_t at;
    };
    struct Later {
        bool operator()(const Candidate& a, const Candidate& b) const;
    };

    // Opens cells until a node comes first; false when nothing is left.
    bool NodeFirst();
    void SortAll();

    const std::vector<LocatorNode>& nodes_;
    const LocatorIndex* index_;
    Double x_;
    Double y_;
    std::size_t count_;
    std::priority_queue<Candidate, std::vector<Candidate>, Later> candidates_;
    // Every node's Id in the sort's order, once it was needed.
    std::vector<Long> sorted_;
    std::size_t taken_ = 0;
};

}  // namespace tesl
