#pragma once
#include <cstddef>
#include <queue>
#include <utility>
#include <vector>

#include <tessaline/core/geometry/LocatorIndex.h>
#include <tessaline/core/text/QuickSort.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl {

struct LocatorNode;

// The locator's nodes nearest to a position first, in exactly the order of the key sort over
// every node's squared distance (Locator::FindClosestNPoints), without that sort while the
// distances differ: they come from a best-first walk of the index, a distance at a time.
// Nodes at one distance come in the order that the sort of all nodes gives them, which
// depends on every node; a caller whose answer does not depend on their order need not ask
// for it, and the sort is taken only when one does. Without an index, or when some node's
// distance would overflow (which the sort raises as run-time error 6), the sort is taken at
// once. Valid while the locator's nodes stay as they are.
class NearestFirst {
public:
    // The Ids of the nodes at one distance. With more than one, unless ordered, they come in
    // no particular order.
    struct Ties {
        std::vector<Long> ids;
        bool ordered;
    };

    // Hands out at most count nodes, which must not be more than there are.
    NearestFirst(const std::vector<LocatorNode>& nodes, const LocatorIndex* index, Double x, Double y,
                 std::size_t count);

    // The nodes at the next distance, every one of them up to the count (where a cut through
    // them leaves those of the sort's order). Past the count, raises run-time error 9.
    Ties NextTies();
    // Puts the ties last handed out in the order of the sort of all nodes.
    void Order(Ties& ties);

    // The position in the locator's list of the nearest node, the earliest winning a tie,
    // and its squared distance; only before NextTies, and only with an index.
    std::pair<std::size_t, Double> Closest();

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

    // Opens cells until a node comes first; the nodes at its distance are then all on top.
    void NodeFirst();
    void SortAll();

    const std::vector<LocatorNode>& nodes_;
    const LocatorIndex* index_;
    Double x_;
    Double y_;
    std::size_t count_;
    std::priority_queue<Candidate, std::vector<Candidate>, Later> candidates_;
    // Every node's squared distance and Id in the sort's order, once it was needed.
    std::vector<SortItem<Long>> sorted_;
    bool sortedAll_ = false;
    std::size_t taken_ = 0;
};

}  // namespace tesl
