#pragma once
#include <vector>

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

// Finds the stored point nearest to a position by a plain scan over every node. The baseline
// calculators fill it with their baseline's points, numbered 0, 1, 2, ... in baseline order.
// Distances are compared squared; arithmetic that overflows raises run-time error 6.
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

private:
    std::vector<LocatorNode> nodes_;
};

}  // namespace tesl
