#include <tessaline/core/text/QuickSort.h>

#include <cmath>
#include <limits>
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

}  // namespace
}  // namespace tesl
