#pragma once
#include <optional>
#include <vector>

#include <tessaline/core/geometry/LocatorIndex.h>
#include <tessaline/core/geometry/NearestFirst.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl {

struct ITraverse;

// One stored point of the locator.
struct LocatorNode {
    Double X;
    Double Y;
    Long Id;
};

// Finds the stored point nearest to a position. The baseline calculators fill it with their
// baseline's points, numbered 0, 1, 2, ... in baseline order. Distances are compared squared;
// arithmetic that overflows raises run-time error 6. The answers are those of a plain scan
// over every node and of a key sort of all of them; once the nodes are many and often asked
// for, an index built on demand gives the same answers without visiting every node.
class Locator {
public:
    void RemoveAllPoints();
    void AddPoint(Double x, Double y, Long id);
    // Replaces the nodes by the baseline's points, numbered 0, 1, 2, ... in baseline order.
    void LoadBaseline(const Ref<ITraverse>& baseline);

    // The Id of the nearest node, the earlier node winning a tie; distance receives its squared
    // distance. An empty locator raises run-time error 9.
    Long FindClosestPoint(Double x, Double y, Double& distance) const;

    // The Ids of the n nearest nodes, nearest first; nodes at equal distance come in the key
    // sort's order. An empty locator, or n outside 0 to the number of nodes, raises run-time
    // error 9 and gives no partial result.
    std::vector<Long> FindClosestNPoints(Double x, Double y, Long n) const;

    // The n nearest nodes a distance at a time, as FindClosestNPoints gives them and with its
    // failures, for a caller that stops at the first node that serves. Valid until the nodes
    // change.
    NearestFirst Nearest(Double x, Double y, Long n) const;

private:
    // The index, built once the nodes are many enough for it to pay; none while they are few
    // or a coordinate is not finite.
    const LocatorIndex* Index() const;

    std::vector<LocatorNode> nodes_;
    // The index is built on demand and dropped with any change to the nodes.
    mutable std::optional<LocatorIndex> index_;
    mutable bool indexTried_ = false;
    // Nearest-node scans since the last change: a few are cheaper than building the index.
    mutable Long scans_ = 0;
};

}  // namespace tesl
