#include <tessaline/core/geometry/NearestPointLocator.h>

#include <gtest/gtest.h>

#include <tessaline/platform/automation/RuntimeErrors.h>
#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

// Three nodes along the X axis, numbered as the calculators number baseline points.
class LocatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        locator.AddPoint(0, 0, 0);
        locator.AddPoint(10, 0, 1);
        locator.AddPoint(20, 0, 2);
    }
    Locator locator;
};

TEST_F(LocatorTest, FindsNearestNodeWithSquaredDistance) {
    struct Case {
        Double x, y;
        Long id;
        Double distance;
    };
    const Case cases[] = {
        {12, 1, 1, 5},
        {0, 0, 0, 0},     // exactly at the first node
        {5, 0, 0, 25},    // tie between nodes 0 and 1: the earlier keeps it
        {15, 0, 1, 25},   // tie between nodes 1 and 2
        {-1e3, 7, 0, 1000049},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "query (" << c.x << ", " << c.y << ")");
        Double distance = -1;
        EXPECT_EQ(locator.FindClosestPoint(c.x, c.y, distance), c.id);
        EXPECT_EQ(distance, c.distance);
    }
}

TEST_F(LocatorTest, ListsNodesNearestFirst) {
    EXPECT_EQ(locator.FindClosestNPoints(12, 1, 3), (std::vector<Long>{1, 2, 0}));
    EXPECT_EQ(locator.FindClosestNPoints(12, 1, 2), (std::vector<Long>{1, 2}));
    EXPECT_TRUE(locator.FindClosestNPoints(12, 1, 0).empty());
}

TEST(LocatorTieTest, EqualDistancesComeInTheKeySortsOrder) {
    // Two records at positions 0 and 1 with one key: the sort's pivot is position 0, which
    // leaves them swapped.
    Locator locator;
    locator.AddPoint(0, 0, 0);
    locator.AddPoint(10, 0, 1);
    EXPECT_EQ(locator.FindClosestNPoints(5, 0, 2), (std::vector<Long>{1, 0}));
}

TEST_F(LocatorTest, OneNodeAnswersEveryQuery) {
    locator.RemoveAllPoints();
    locator.AddPoint(3, 4, 0);
    Double distance = -1;
    EXPECT_EQ(locator.FindClosestPoint(-100, 50, distance), 0);
    EXPECT_EQ(distance, 103.0 * 103.0 + 46.0 * 46.0);
    EXPECT_EQ(locator.FindClosestNPoints(0, 0, 1), (std::vector<Long>{0}));
}

TEST_F(LocatorTest, FailuresRaiseRuntimeErrors) {
    Double distance = 0;
    EXPECT_EQ(ErrorNumberOf([&] { locator.FindClosestNPoints(0, 0, 4); }), SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumberOf([&] { locator.FindClosestNPoints(0, 0, -1); }), SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumberOf([&] { locator.FindClosestPoint(1e200, 0, distance); }), Overflow);
    EXPECT_EQ(ErrorNumberOf([&] { locator.FindClosestNPoints(0, -1e200, 1); }), Overflow);

    locator.RemoveAllPoints();
    EXPECT_EQ(ErrorNumberOf([&] { locator.FindClosestPoint(0, 0, distance); }), SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumberOf([&] { locator.FindClosestNPoints(0, 0, 0); }), SubscriptOutOfRange);
}

}  // namespace
}  // namespace tesl
