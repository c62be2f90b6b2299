#include <tessaline/core/text/QuickSort.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include <tessaline/core/text/PositionTree.h>

namespace tesl::quicksort_detail {
namespace {

using Root = PositionTree::Root;
using Entry = PositionTree::Entry;

// What one partition step leaves: the records at or below the pivot's key, in their order,
// the pivot, and the records above it.
struct Sides {
    Root lower;
    Entry pivot;
    Root upper;
};

// Few records at or below the pivot's key (at the positions found, in order): the step's own
// swaps, one per such record, then the pivot trades places with the first record above.
Sides SwapLowerForward(PositionTree& tree, Root body, Root pivot, const std::vector<Index>& found) {
    const Index count = static_cast<Index>(found.size());
    for (Index k = 0; k < count; ++k) tree.Swap(body, k, found[k]);
    const auto [lower, rest] = tree.Split(body, count);
    const auto [firstUpper, others] = tree.Split(rest, 1);
    return {lower, tree.Get(pivot, 0), tree.Join(others, firstUpper)};
}

// Few records above the pivot's key (at the positions found, in order). The records at or
// below it close up in their order. Those above form a queue: each is appended on arrival,
// and each later record at or below the pivot's key moves the queue's front to its back (it
// swaps with the queue's first record); a final turn puts the front where the pivot was.
Sides QueueUpper(PositionTree& tree, Root body, Root pivot, const std::vector<Index>& found) {
    const Index count = static_cast<Index>(found.size());
    const Index bodySize = tree.Size(body);
    std::vector<Root> upper(found.size());
    Root rest = body;
    Root lowerTail = PositionTree::kEmpty;
    for (Index k = count - 1; k >= 0; --k) {
        const auto [head, after] = tree.Split(rest, found[k] + 1);
        const auto [before, single] = tree.Split(head, found[k]);
        upper[k] = single;
        lowerTail = tree.Join(after, lowerTail);
        rest = before;
    }
    const Root lower = tree.Join(rest, lowerTail);

    // The queue as a sequence read cyclically from position front: the back is just before
    // the front, where an arrival goes in.
    Root queue = PositionTree::kEmpty;
    Index front = 0;
    for (Index k = 0; k < count; ++k) {
        if (k > 0) front = (front + found[k] - found[k - 1] - 1) % k;
        const auto [before, after] = tree.Split(queue, front);
        queue = tree.Join(tree.Join(before, upper[k]), after);
        front = (front + 1) % (k + 1);
    }
    if (count > 0) {
        const Index trailing = bodySize - 1 - found[count - 1];
        front = (front + trailing + 1) % count;
    }
    const auto [before, after] = tree.Split(queue, front);
    return {lower, tree.Get(pivot, 0), tree.Join(after, before)};
}

// One partition step of a sequence of at least two records, the first at automation index
// first: whichever side turns out smaller is found first, by searches of doubling length.
Sides PartitionStep(PositionTree& tree, Root root, Index first, std::vector<Index>& found) {
    const Index last = tree.Size(root) - 1;
    tree.Swap(root, PivotIndex(first, first + last) - first, last);
    const auto [body, pivot] = tree.Split(root, last);
    const Double pivotKey = tree.Get(pivot, 0).key;
    for (Index limit = 1;; limit *= 2) {
        if (tree.FindAtOrBelow(body, pivotKey, limit, found)) return SwapLowerForward(tree, body, pivot, found);
        if (tree.FindAbove(body, pivotKey, limit, found)) return QueueUpper(tree, body, pivot, found);
    }
}

// Keys that are all different (no NaN, and minus zero equal to zero) have only one sorted
// order, whatever steps lead there; nothing when two keys are equal.
std::optional<std::vector<Index>> OrderOfDistinctKeys(std::span<const Double> keys) {
    if (std::any_of(keys.begin(), keys.end(), [](Double key) { return std::isnan(key); })) return std::nullopt;
    std::vector<Index> order(keys.size());
    std::iota(order.begin(), order.end(), Index{0});
    std::sort(order.begin(), order.end(), [&](Index a, Index b) { return keys[a] < keys[b]; });
    for (std::size_t k = 1; k < order.size(); ++k) {
        if (keys[order[k]] == keys[order[k - 1]]) return std::nullopt;
    }
    return order;
}

}  // namespace

std::vector<Index> PartitionOrder(std::span<const Double> keys, Index first, Index plainBelow) {
    if (std::optional<std::vector<Index>> distinct = OrderOfDistinctKeys(keys)) return std::move(*distinct);
    std::vector<Index> order(keys.size());
    PositionTree tree(keys);
    struct Range {
        Root root;
        Index offset;
    };
    std::vector<Range> pending{{tree.Whole(), 0}};
    std::vector<Index> found;
    std::vector<Entry> entries;
    std::vector<SortItem<Index>> plain;
    while (!pending.empty()) {
        const Range range = pending.back();
        pending.pop_back();
        const Index size = tree.Size(range.root);
        if (size < std::max<Index>(plainBelow, 2)) {
            entries.clear();
            tree.Append(range.root, entries);
            plain.clear();
            for (const Entry& entry : entries) plain.push_back({entry.key, entry.item});
            SortRange(plain, first + range.offset, 0, size - 1, kNoDepthLimit);
            for (Index k = 0; k < size; ++k) order[static_cast<std::size_t>(range.offset + k)] = plain[k].Item;
            continue;
        }
        const Sides sides = PartitionStep(tree, range.root, first + range.offset, found);
        const Index lowerCount = tree.Size(sides.lower);
        order[static_cast<std::size_t>(range.offset + lowerCount)] = sides.pivot.item;
        pending.push_back({sides.lower, range.offset});
        pending.push_back({sides.upper, range.offset + lowerCount + 1});
    }
    return order;
}

}  // namespace tesl::quicksort_detail
