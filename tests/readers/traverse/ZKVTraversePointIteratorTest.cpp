/*
 * Checks the point iterator without a reader: it is empty until InitTraversePoints gives it a
 * shared list, whose points it then hands out by index.
 */
#include <tessaline/readers/traverse/ZKVTraversePointIterator.h>

#include <gtest/gtest.h>

#include <tessaline/readers/traverse/ZKVTraversePoint.h>
#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

TEST(ZKVTraversePointIterator, NewIsEmpty) {
    auto points = ZKVTraversePointIterator::Create();
    EXPECT_EQ(points->Size(), 0);
    // Running out of points gives Nothing and no error, which is what ends a loop over GetNext.
    EXPECT_TRUE(points->GetNext().IsNothing());
}

TEST(ZKVTraversePointIterator, ItemsCountFromZero) {
    auto list = std::make_shared<TraversePointList>();
    list->push_back(ZKVTraversePoint::Create());
    list->push_back(ZKVTraversePoint::Create());
    auto points = ZKVTraversePointIterator::Create();
    points->InitTraversePoints(list);
    EXPECT_TRUE(points->GetItem(0).Is((*list)[0]));
    EXPECT_TRUE(points->GetItem(1).Is((*list)[1]));
    // GetItem is stricter than GetNext: with two points only 0 and 1 are valid, and an index on
    // either side raises.
    EXPECT_EQ(ErrorNumberOf([&] { points->GetItem(2); }), SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumberOf([&] { points->GetItem(-1); }), SubscriptOutOfRange);
}

}  // namespace
}  // namespace tesl
