#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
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

// The largest key of [lo, hi] and how many items hold it; unusable when a key is NaN, since a
// NaN item is not <= any pivot.
struct RangeMax {
    bool usable = false;
    Double key = 0.0;
    Index count = 0;
};

template <class T>
RangeMax MaxOf(const std::vector<SortItem<T>>& items, Index lo, Index hi) {
    RangeMax max{true, items[lo].Key, 0};
    for (Index i = lo; i <= hi; ++i) {
        const Double key = items[i].Key;
        if (std::isnan(key)) return RangeMax{};
        if (key > max.key) {
            max.key = key;
            max.count = 1;
        } else if (key == max.key) {
            ++max.count;
        }
    }
    return max;
}

// Sorts [lo, hi] (offsets into items; the item at offset 0 has automation index base).
// Two departures from the plain recursion give the same order in bounded stack and time:
// - the smaller side is sorted by recursion and the larger one by the loop, so the depth stays
//   logarithmic (the sides are independent);
// - when the pivot holds the range's largest key, every item is <= it, so the partition only
//   moves the pivot to hi and continues on [lo, hi - 1]; that step is taken directly, which
//   keeps long runs of equal keys linear.
template <class T>
void SortRange(std::vector<SortItem<T>>& items, Index base, Index lo, Index hi) {
    RangeMax max;
    bool maxKnown = false;
    while (hi > lo) {
        const Index pivot = PivotIndex(base + lo, base + hi) - base;
        if (!maxKnown) {
            max = MaxOf(items, lo, hi);
            maxKnown = true;
        }
        if (max.usable && items[pivot].Key == max.key) {
            std::swap(items[pivot], items[hi]);
            --hi;
            if (--max.count == 0) maxKnown = false;
            continue;
        }
        const Index p = Partition(items, lo, hi, pivot);
        maxKnown = false;
        if (p - lo < hi - p) {
            SortRange(items, base, lo, p - 1);
            lo = p + 1;
        } else {
            SortRange(items, base, p + 1, hi);
            hi = p - 1;
        }
    }
}

}  // namespace quicksort_detail

// Sorts ascending by Key, in place. items[0] stands at automation index lowerBound; the order in
// which records with equal keys come out depends on it and is part of the behaviour.
template <class T>
void SortByKey(std::vector<SortItem<T>>& items, Long lowerBound) {
    quicksort_detail::SortRange(items, lowerBound, 0, static_cast<quicksort_detail::Index>(items.size()) - 1);
}

}  // namespace tesl
