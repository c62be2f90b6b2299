/*
 * Builds a binary tree of bounding boxes over a set of points, so that a search can pass over
 * boxes that lie too far away. Build numbers the nodes, and Split reorders those numbers in place
 * and halves them again and again; the nodes themselves stay where they are. The index therefore
 * fits only the node list it was built from, in the same order.
 */
#include <tessaline/core/geometry/LocatorIndex.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include <tessaline/core/geometry/NearestPointLocator.h>

namespace tesl {
namespace {

// The longest run left unsplit: 9 nodes become runs of 4 and 5.
constexpr std::size_t kLeafNodes = 8;

// The distance along one axis from q to the nearest of [lo, hi], rounded as a node's own
// difference is: no node inside is nearer.
Double Gap(Double lo, Double hi, Double q) {
    if (q < lo) return lo - q;
    if (q > hi) return q - hi;
    return 0.0;
}

}  // namespace

std::optional<LocatorIndex> LocatorIndex::Build(const std::vector<LocatorNode>& nodes) {
    const bool finite = std::all_of(nodes.begin(), nodes.end(), [](const LocatorNode& node) {
        return std::isfinite(node.X) && std::isfinite(node.Y);
    });
    // A NaN would break the ordering that nth_element needs, and Split takes its first box from a
    // node that an empty list does not have.
    if (!finite || nodes.empty()) return std::nullopt;
    LocatorIndex index;
    index.positions_.resize(nodes.size());
    std::iota(index.positions_.begin(), index.positions_.end(), std::size_t{0});
    // An estimate, not a limit: 36 nodes reserve 10 cells and end up with 15.
    index.cells_.reserve(2 * nodes.size() / kLeafNodes + 1);
    index.Split(nodes, 0, nodes.size());
    return index;
}

std::size_t LocatorIndex::Split(const std::vector<LocatorNode>& nodes, std::size_t begin, std::size_t end) {
    Cell cell{nodes[positions_[begin]].X, nodes[positions_[begin]].X, nodes[positions_[begin]].Y,
              nodes[positions_[begin]].Y, begin, end, std::nullopt, std::nullopt};
    for (std::size_t k = begin; k < end; ++k) {
        const LocatorNode& node = nodes[positions_[k]];
        cell.minX = std::min(cell.minX, node.X);
        cell.maxX = std::max(cell.maxX, node.X);
        cell.minY = std::min(cell.minY, node.Y);
        cell.maxY = std::max(cell.maxY, node.Y);
    }
    const std::size_t at = cells_.size();
    // Stored before its halves, so the cell of the whole range has index 0.
    cells_.push_back(cell);
    if (end - begin <= kLeafNodes) return at;

    const bool alongX = cell.maxX - cell.minX >= cell.maxY - cell.minY;
    const auto first = positions_.begin() + static_cast<std::ptrdiff_t>(begin);
    const auto middle = first + static_cast<std::ptrdiff_t>((end - begin) / 2);
    // Puts the middle node in its sorted place, with none greater before it and none less after
    // it. Cutting by count rather than by coordinate also halves a run of equal points, so the
    // recursion ends.
    std::nth_element(first, middle, positions_.begin() + static_cast<std::ptrdiff_t>(end),
                     [&](std::size_t a, std::size_t b) {
                         return alongX ? nodes[a].X < nodes[b].X : nodes[a].Y < nodes[b].Y;
                     });
    const std::size_t split = begin + (end - begin) / 2;
    const std::size_t low = Split(nodes, begin, split);
    const std::size_t high = Split(nodes, split, end);
    // Looked up by index again, since the recursive calls add cells and may move the storage.
    cells_[at].low = low;
    cells_[at].high = high;
    return at;
}

// A lower limit for the squared distance to any node in the box, 0 when the query lies inside.
// From (0, 0) to a box with x 3 to 5 and y 4 to 6 it is 9 + 16 = 25.
Double LocatorIndex::Bound(const Cell& cell, Double x, Double y) {
    const Double gapX = Gap(cell.minX, cell.maxX, x);
    const Double gapY = Gap(cell.minY, cell.maxY, y);
    return gapX * gapX + gapY * gapY;
}

bool LocatorIndex::AllDistancesFinite(Double x, Double y) const {
    // No node's difference from the query is larger than the box's farther side's.
    const Cell& root = Root();
    const Double farX = std::max(std::fabs(root.minX - x), std::fabs(root.maxX - x));
    const Double farY = std::max(std::fabs(root.minY - y), std::fabs(root.maxY - y));
    // Squares can overflow where the differences do not: 1e200 is finite, its square is not. A NaN
    // query also answers false.
    return std::isfinite(farX * farX + farY * farY);
}

}  // namespace tesl
