#pragma once
#include <algorithm>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// A record to sort: the key and what is sorted (a value or a reference to an object).
template <class T>
struct SortItem {
    Double Key;
    T Item;
};

namespace quicksort_detail {

using Index = std::int64_t;

// The integer nearest to (lo + hi) / 2, a half going to the even neighbour. The indices are the
// automation ones, so the choice depends on the array's lower bound.
constexpr Index PivotIndex(Index lo, Index hi) {
    const Index sum = lo + hi;
    const Index floorHalf = sum >> 1;  // arithmetic shift: floor, also below zero
    if ((sum & 1) == 0 || (floorHalf & 1) == 0) return floorHalf;
    return floorHalf + 1;
}

// Lomuto partition around the key at pivot; returns where the pivot ends. Equal keys go left.
template <class T>
Index Partition(std::vector<SortItem<T>>& items, Index lo, Index hi, Index pivot) {
    const Double pivotKey = items[pivot].Key;
    std::swap(items[pivot], items[hi]);
    Index store = lo - 1;
    for (Index i = lo; i < hi; ++i) {
        if (items[i].Key <= pivotKey) {
            ++store;
            std::swap(items[store], items[i]);
        }
    }
    std::swap(items[hi], items[store + 1]);
    return store + 1;
}

// The order in which the partition steps leave the keys: element k is the offset in keys of
// the record that ends at offset k, keys[0] standing at automation index first. Each step is
// applied in a balanced tree ordered by position, in time proportional to the smaller of its
// two sides times the logarithm of the count, so that no input takes more than O(n log² n).
// Ranges shorter than plainBelow are partitioned as they stand. At most kTreeRecords keys.
inline constexpr Index kTreeRecords = INT32_MAX;
std::vector<Index> PartitionOrder(std::span<const Double> keys, Index first, Index plainBelow = 16);

// [lo, hi] rearranged as the partition steps leave it, the steps taken through PartitionOrder.
template <class T>
void SortInTree(std::vector<SortItem<T>>& items, Index base, Index lo, Index hi) {
    const auto begin = items.begin() + lo;
    const auto end = items.begin() + hi + 1;
    std::vector<Double> keys;
    keys.reserve(static_cast<std::size_t>(hi - lo + 1));
    for (auto item = begin; item != end; ++item) keys.push_back(item->Key);
    std::vector<SortItem<T>> range(std::make_move_iterator(begin), std::make_move_iterator(end));
    const std::vector<Index> order = PartitionOrder(keys, base + lo);
    for (std::size_t k = 0; k < order.size(); ++k) *(begin + k) = std::move(range[order[k]]);
}

inline constexpr int kNoDepthLimit = -1;

// How many partition steps deep a range may go before the tree takes it: twice the depth of
// evenly split ranges, which ordinary keys stay within.
inline int DepthLimit(std::size_t count) { return 2 * std::bit_width(count); }

// Sorts [lo, hi] (offsets into items; the item at offset 0 has automation index base) by the
// partition steps: the smaller side by recursion and the larger one by the loop, so the depth
// stays logarithmic (the sides are independent, so the order is the same). A range that is
// still unsorted after depthLeft steps goes to the tree: keys that keep choosing a pivot at
// the end of its range (in order around a point, runs of ties, crafted keys) would otherwise
// cost quadratic time. A range too long for the tree goes on with the steps as they stand.
template <class T>
void SortRange(std::vector<SortItem<T>>& items, Index base, Index lo, Index hi, int depthLeft) {
    while (hi > lo) {
        if (depthLeft == 0 && hi - lo < kTreeRecords) {
            SortInTree(items, base, lo, hi);
            return;
        }
        if (depthLeft > 0) --depthLeft;
        const Index p = Partition(items, lo, hi, PivotIndex(base + lo, base + hi) - base);
        if (p - lo < hi - p) {
            SortRange(items, base, lo, p - 1, depthLeft);
            lo = p + 1;
        } else {
            SortRange(items, base, p + 1, hi, depthLeft);
            hi = p - 1;
        }
    }
}

}  // namespace quicksort_detail

// Sorts ascending by Key, in place. items[0] stands at automation index lowerBound; the order in
// which records with equal keys come out depends on it and is part of the behaviour.
template <class T>
void SortByKey(std::vector<SortItem<T>>& items, Long lowerBound) {
    // Keys already strictly ascending, as the points of a range line mostly come, are in the
    // one order any sort leaves distinct keys in. Ties, minus zero beside zero and NaN fail the
    // test and take the partition steps, which decide their order.
    const auto notBelow = [](const SortItem<T>& a, const SortItem<T>& b) { return !(a.Key < b.Key); };
    if (std::adjacent_find(items.begin(), items.end(), notBelow) == items.end()) return;
    quicksort_detail::SortRange(items, lowerBound, 0, static_cast<quicksort_detail::Index>(items.size()) - 1,
                                quicksort_detail::DepthLimit(items.size()));
}

}  // namespace tesl
