#include <tessaline/core/text/QuickSort.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tesl {
namespace {

using Items = std::vector<SortItem<int>>;

// The sort exactly as first written: plain recursion, automation indices, nothing skipped.
struct ReferenceSort {
    Items& items;
    Long base;

    SortItem<int>& at(Long index) { return items[static_cast<std::size_t>(index - base)]; }

    Long Partition(Long lo, Long hi, Long pivot) {
        const Double pivotKey = at(pivot).Key;
        std::swap(at(pivot), at(hi));
        Long store = lo - 1;
        for (Long i = lo; i <= hi - 1; ++i) {
            if (at(i).Key <= pivotKey) {
                ++store;
                std::swap(at(store), at(i));
            }
        }
        std::swap(at(hi), at(store + 1));
        return store + 1;
    }

    void Range(Long lo, Long hi) {
        if (hi <= lo) return;
        // The default rounding mode takes halves to the even neighbour.
        const auto pivot = static_cast<Long>(std::nearbyint((lo + hi) / 2.0));
        const Long p = Partition(lo, hi, pivot);
        Range(lo, p - 1);
        Range(p + 1, hi);
    }
};

Items Numbered(const std::vector<Double>& keys) {
    Items items;
    for (std::size_t i = 0; i < keys.size(); ++i) items.push_back({keys[i], static_cast<int>(i)});
    return items;
}

std::vector<int> Order(const Items& items) {
    std::vector<int> order;
    for (const auto& item : items) order.push_back(item.Item);
    return order;
}

std::string Describe(const std::vector<Double>& keys, Long lowerBound) {
    std::ostringstream text;
    text << "lower bound " << lowerBound << ", keys";
    for (Double key : keys) text << ' ' << key;
    return text.str();
}

TEST(SortByKey, PivotIndexIsTheNearestIntegerWithHalvesToEven) {
    struct Case {
        Long lo, hi, pivot;
    };
    const Case cases[] = {
        {0, 1, 0}, {1, 2, 2}, {2, 3, 2}, {3, 4, 4}, {0, 4, 2}, {1, 4, 2}, {-1, 0, 0},
        {-2, -1, -2}, {-3, -2, -2}, {-3, 0, -2}, {-4, 1, -2}, {-5, 0, -2}, {-7, -4, -6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.lo << ", " << c.hi << ")");
        EXPECT_EQ(quicksort_detail::PivotIndex(c.lo, c.hi), c.pivot);
    }
}

TEST(SortByKey, OrdersByKeyAndEqualKeysByThePartitionSteps) {
    struct Case {
        std::vector<Double> keys;
        Long lowerBound;
        std::vector<int> order;
    };
    const Case cases[] = {
        {{3, 1, 2}, 0, {1, 2, 0}},
        {{}, 0, {}},
        {{7}, 5, {0}},
        {{5, 5}, 1, {0, 1}},  // pivot index 2 (the second record)
        {{5, 5}, 0, {1, 0}},  // pivot index 0 (the first record)
        {{5, 5}, -1, {0, 1}},  // (-1 + 0) / 2 goes to 0, the second record
        {{-0.0, 0.0, -1}, 0, {2, 0, 1}},  // minus zero ties with zero
        {{1, 2, 3, 4}, 0, {0, 1, 2, 3}},  // already ascending
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.keys, c.lowerBound));
        Items items = Numbered(c.keys);
        SortByKey(items, c.lowerBound);
        EXPECT_EQ(Order(items), c.order);
    }
}

TEST(SortByKey, MovesItemsWithoutCopyingThem) {
    std::vector<SortItem<std::unique_ptr<int>>> items;
    for (int i = 0; i < 5; ++i) items.push_back({Double(5 - i), std::make_unique<int>(5 - i)});
    SortByKey(items, 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(*items[static_cast<std::size_t>(i)].Item, i + 1);
}

TEST(SortByKey, MatchesThePlainAlgorithmOnSmallArraysWithManyTies) {
    constexpr Double kNaN = std::numeric_limits<Double>::quiet_NaN();
    const Double keyPool[] = {0.0, -0.0, 1, 1, 2, 2, 3, -1, kNaN};
    const Long lowerBounds[] = {-9, -4, -1, 0, 1, 2, 7};
    std::mt19937 random(20240611);
    for (int round = 0; round < 30000; ++round) {
        std::vector<Double> keys(random() % 15);
        // Most arrays draw from three keys so that ties dominate; some use the whole pool.
        const std::size_t pool = round % 4 == 0 ? std::size(keyPool) : 3;
        for (Double& key : keys) key = keyPool[random() % pool];
        const Long lowerBound = lowerBounds[random() % std::size(lowerBounds)];

        Items expected = Numbered(keys);
        ReferenceSort{expected, lowerBound}.Range(lowerBound, lowerBound + static_cast<Long>(keys.size()) - 1);
        Items actual = Numbered(keys);
        SortByKey(actual, lowerBound);
        ASSERT_EQ(Order(actual), Order(expected)) << Describe(keys, lowerBound);
    }
}

// With every key equal, each step only swaps the pivot to the end of the range and drops it.
TEST(SortByKey, LongRunOfEqualKeysTakesLinearTimeInTheSameOrder) {
    constexpr std::size_t kCount = 200000;
    for (Long lowerBound : {0, 1, -3}) {
        SCOPED_TRACE(lowerBound);
        std::vector<int> expected(kCount);
        for (std::size_t i = 0; i < kCount; ++i) expected[i] = static_cast<int>(i);
        for (Long lo = 0, hi = kCount - 1; hi > lo; --hi) {
            const Long pivot = static_cast<Long>(quicksort_detail::PivotIndex(lo + lowerBound, hi + lowerBound)) - lowerBound;
            std::swap(expected[static_cast<std::size_t>(pivot)], expected[static_cast<std::size_t>(hi)]);
        }

        Items items = Numbered(std::vector<Double>(kCount, 4.25));
        SortByKey(items, lowerBound);
        ASSERT_EQ(Order(items), expected);
    }
}


// Sorted by the reference and by SortByKey from the same keys: the same records in the same order.
void ExpectSameOrderAsReference(const std::vector<Double>& keys, Long lowerBound, const std::string& shape) {
    Items expected = Numbered(keys);
    ReferenceSort{expected, lowerBound}.Range(lowerBound, lowerBound + static_cast<Long>(keys.size()) - 1);
    Items actual = Numbered(keys);
    SortByKey(actual, lowerBound);
    ASSERT_EQ(Order(actual), Order(expected)) << shape << ", " << keys.size() << " keys, lower bound " << lowerBound;
}

// Keys that make every pivot the largest key of its range: each step moves only the pivot
// to the end. Keys are given out from the top down; halving them gives equal pairs.
std::vector<Double> LargestPivotEveryStep(std::size_t count, Long lowerBound, bool pairs) {
    std::vector<std::size_t> slot(count);
    for (std::size_t i = 0; i < count; ++i) slot[i] = i;
    std::vector<Double> keys(count, 0.0);
    for (quicksort_detail::Index hi = static_cast<quicksort_detail::Index>(count) - 1; hi > 0; --hi) {
        const auto pivot = quicksort_detail::PivotIndex(lowerBound, lowerBound + hi) - lowerBound;
        keys[slot[static_cast<std::size_t>(pivot)]] = pairs ? Double(hi / 2) : Double(hi);
        std::swap(slot[static_cast<std::size_t>(pivot)], slot[static_cast<std::size_t>(hi)]);
    }
    return keys;
}

// Keys that make every pivot the smallest key of its range: it trades places with the first
// record, which goes to the end.
std::vector<Double> SmallestPivotEveryStep(std::size_t count, Long lowerBound) {
    std::vector<std::size_t> slot(count);
    for (std::size_t i = 0; i < count; ++i) slot[i] = i;
    std::vector<Double> keys(count, 0.0);
    const auto hi = static_cast<quicksort_detail::Index>(count) - 1;
    for (quicksort_detail::Index lo = 0; lo < hi; ++lo) {
        const auto pivot = quicksort_detail::PivotIndex(lowerBound + lo, lowerBound + hi) - lowerBound;
        keys[slot[static_cast<std::size_t>(pivot)]] = Double(lo);
        std::swap(slot[static_cast<std::size_t>(pivot)], slot[static_cast<std::size_t>(hi)]);
        std::swap(slot[static_cast<std::size_t>(hi)], slot[static_cast<std::size_t>(lo)]);
    }
    if (count > 0) keys[slot[static_cast<std::size_t>(hi)]] = Double(hi);
    return keys;
}

// Shapes that drive the partition steps to the end of their ranges, and ordinary ones, each
// long enough that the sort leaves the plain steps for the tree.
TEST(SortByKey, MatchesThePlainAlgorithmOnShapesThatDefeatThePivot) {
    constexpr std::size_t kCount = 1500;
    std::mt19937 random(7);
    for (Long lowerBound : {0, 1, -2}) {
        std::map<std::string, std::vector<Double>> shapes;
        std::vector<Double>& ascending = shapes["in order"];
        std::vector<Double>& descending = shapes["reversed"];
        std::vector<Double>& pairs = shapes["V with equal pairs"];
        std::vector<Double>& distinct = shapes["V without equal pairs"];
        std::vector<Double>& offCentre = shapes["V around a point off the middle"];
        std::vector<Double>& peak = shapes["rising then falling"];
        std::vector<Double>& runs = shapes["runs of ties"];
        std::vector<Double>& twoKeys = shapes["two keys at random"];
        std::vector<Double>& fewKeys = shapes["random with many ties"];
        std::vector<Double>& anyKeys = shapes["random"];
        std::vector<Double>& sawtooth = shapes["sawtooth"];
        for (std::size_t i = 0; i < kCount; ++i) {
            const auto at = static_cast<long>(i);
            const auto middle = static_cast<long>(kCount / 2);
            ascending.push_back(Double(at));
            descending.push_back(Double(-at));
            pairs.push_back(Double(std::labs(at - middle)));
            distinct.push_back(at < middle ? 2.0 * Double(middle - at) - 1 : 2.0 * Double(at - middle));
            offCentre.push_back(Double(std::labs(at - 400)));
            peak.push_back(Double(-std::labs(at - middle)));
            runs.push_back(Double(at / 50));
            twoKeys.push_back(Double(random() % 2));
            fewKeys.push_back(Double(random() % 7) - 3.0);
            anyKeys.push_back(std::ldexp(Double(random()), -7));
            sawtooth.push_back(Double(at % 37));
        }
        shapes["all equal"] = std::vector<Double>(kCount, 2.5);
        shapes["largest pivot every step"] = LargestPivotEveryStep(kCount, lowerBound, false);
        shapes["largest pivot every step, equal pairs"] = LargestPivotEveryStep(kCount, lowerBound, true);
        shapes["smallest pivot every step"] = SmallestPivotEveryStep(kCount, lowerBound);
        for (const auto& [shape, keys] : shapes) ExpectSameOrderAsReference(keys, lowerBound, shape);
    }
}

// The crafted keys do what they are meant to: the reference's every step ends at an end.
TEST(SortByKey, CraftedKeysPutEveryPivotAtAnEnd) {
    for (Long lowerBound : {0, 1}) {
        const std::vector<Double> largest = LargestPivotEveryStep(40, lowerBound, true);
        const std::vector<Double> smallest = SmallestPivotEveryStep(40, lowerBound);
        Items items = Numbered(largest);
        ReferenceSort reference{items, lowerBound};
        for (Long hi = lowerBound + 39; hi > lowerBound; --hi) {
            ASSERT_EQ(reference.Partition(lowerBound, hi, quicksort_detail::PivotIndex(lowerBound, hi)), hi);
        }
        items = Numbered(smallest);
        for (Long lo = lowerBound; lo < lowerBound + 39; ++lo) {
            ASSERT_EQ(reference.Partition(lo, lowerBound + 39, quicksort_detail::PivotIndex(lo, lowerBound + 39)), lo);
        }
    }
}

// The tree's own steps, taken down to ranges of two records, against the reference.
TEST(SortByKey, TreeStepsMatchThePlainAlgorithm) {
    constexpr Double kNaN = std::numeric_limits<Double>::quiet_NaN();
    const Double keyPool[] = {1, 2, 3, 0.0, -0.0, 1, 2, -1, 5, kNaN};
    std::mt19937 random(99);
    for (int round = 0; round < 8000; ++round) {
        std::vector<Double> keys(random() % 60);
        const std::size_t pool = round % 5 == 0 ? std::size(keyPool) : 2 + round % 7;
        for (Double& key : keys) key = keyPool[random() % pool];
        const Long lowerBound = static_cast<Long>(random() % 7) - 3;

        Items expected = Numbered(keys);
        ReferenceSort{expected, lowerBound}.Range(lowerBound, lowerBound + static_cast<Long>(keys.size()) - 1);
        const std::vector<quicksort_detail::Index> order = quicksort_detail::PartitionOrder(keys, lowerBound, 2);
        ASSERT_EQ(std::vector<int>(order.begin(), order.end()), Order(expected)) << Describe(keys, lowerBound);
    }
}

}  // namespace
}  // namespace tesl
