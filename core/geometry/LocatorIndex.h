#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

struct LocatorNode;

// A k-d tree over the locator's nodes: cells split at the median of their wider side, each
// with the box of its nodes. Its bounds are computed with the same rounded operations as the
// nodes' squared distances, so a cell's bound never exceeds the distance of a node inside.
class LocatorIndex {
public:
    struct Cell {
        Double minX, maxX, minY, maxY;
        // The cell's nodes: positions_[begin] to positions_[end - 1].
        std::size_t begin, end;
        // The two halves, or none for a leaf.
        std::optional<std::size_t> low, high;
    };

    // Nothing when a coordinate is not finite: the index could not bound those nodes.
    static std::optional<LocatorIndex> Build(const std::vector<LocatorNode>& nodes);

    const Cell& Root() const { return cells_.front(); }
    const Cell& At(std::size_t cell) const { return cells_[cell]; }
    // The position in the locator's list of the k-th node in cell order.
    std::size_t Position(std::size_t k) const { return positions_[k]; }

    // The smallest squared distance from (x, y) that a node of the cell can have.
    static Double Bound(const Cell& cell, Double x, Double y);
    // Whether every node's squared distance from (x, y) is a finite number.
    bool AllDistancesFinite(Double x, Double y) const;

private:
    std::size_t Split(const std::vector<LocatorNode>& nodes, std::size_t begin, std::size_t end);

    std::vector<Cell> cells_;
    std::vector<std::size_t> positions_;
};

}  // namespace tesl
