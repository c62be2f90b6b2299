/*
 * Checks nearest-node searches, both for one node and for the n nearest. Fixed cases on a few
 * nodes pin squared distances, ties and error numbers. A comparison test then gives the same
 * random nodes and queries to Locator and to PlainLocator and requires equal ids and distances,
 * including the order among equal distances. Nodes are also added or removed between queries,
 * because Locator builds an index that must follow such changes.
 */
#include <tessaline/core/geometry/NearestPointLocator.h>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <tessaline/core/geometry/PlaneHelpers.h>
#include <tessaline/core/text/QuickSort.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

// Three nodes along the X axis, numbered as the calculators number baseline points.
class LocatorTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so a test that clears the nodes doesn't affect the
    // others.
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
    // The distance is left squared: from (12, 1) to node 1 it is 2 * 2 + 1 * 1 = 5.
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
    // Squared distances from (12, 1) are 5, 65 and 145 for nodes 1, 2 and 0.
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
    // 1e200 squared is 1e400, beyond the Double range of about 1.8e308.
    EXPECT_EQ(ErrorNumberOf([&] { locator.FindClosestPoint(1e200, 0, distance); }), Overflow);
    EXPECT_EQ(ErrorNumberOf([&] { locator.FindClosestNPoints(0, -1e200, 1); }), Overflow);

    locator.RemoveAllPoints();
    EXPECT_EQ(ErrorNumberOf([&] { locator.FindClosestPoint(0, 0, distance); }), SubscriptOutOfRange);
    // Asking for zero nodes fails on an empty locator, while on a filled one it gives an empty
    // list.
    EXPECT_EQ(ErrorNumberOf([&] { locator.FindClosestNPoints(0, 0, 0); }), SubscriptOutOfRange);
}

// The answers as first written: a scan over every node, and a key sort of all of them.
struct PlainLocator {
    std::vector<LocatorNode> nodes;

    // Needs at least one node, as it starts from the front one. Only a strictly smaller distance
    // replaces the best, so the earliest of several equally near nodes wins. The id starts at 0
    // and not at the front node's Id, so 0 comes back whenever no later node is nearer, and
    // Locator has to match that even for nodes with other ids.
    Long FindClosestPoint(Double x, Double y, Double& distance) const {
        Double best = DistanceSquared(nodes.front().X, nodes.front().Y, x, y);
        Long bestId = 0;
        for (const LocatorNode& node : nodes) {
            const Double d = DistanceSquared(node.X, node.Y, x, y);
            if (d < best) {
                best = d;
                bestId = node.Id;
            }
        }
        distance = best;
        return bestId;
    }

    // The records go in by node order, which matters because the sort doesn't keep equal keys in
    // place; the order it leaves for ties is the one Locator has to reproduce.
    std::vector<Long> AllNearestFirst(Double x, Double y) const {
        std::vector<SortItem<Long>> byDistance;
        for (const LocatorNode& node : nodes) byDistance.push_back({DistanceSquared(node.X, node.Y, x, y), node.Id});
        SortByKey(byDistance, 0);
        std::vector<Long> ids;
        for (const auto& record : byDistance) ids.push_back(record.Item);
        return ids;
    }
};

// Node sets with many equal distances (nodes on a small grid, along a line, around a
// circle) and some without, of up to a few hundred nodes: enough for the locator's index.
std::vector<LocatorNode> RandomNodes(std::mt19937& random, int shape) {
    std::vector<LocatorNode> nodes;
    // Gives 1 to 300 nodes, so PlainLocator has a front node to start from.
    const std::size_t count = 1 + random() % 300;
    // The 12 whole-number points at distance 5 from the origin.
    const Double circle[][2] = {{3, 4}, {4, 3}, {5, 0}, {4, -3}, {3, -4}, {0, -5},
                                {-3, -4}, {-4, -3}, {-5, 0}, {-4, 3}, {-3, 4}, {0, 5}};
    const bool numbered = random() % 4 != 0;
    for (std::size_t i = 0; i < count; ++i) {
        Double x = 0, y = 0;
        // Shape 0 has 12 * 12 = 144 positions, so larger sets contain nodes on the same spot.
        // Shape 2 goes round the twelve circle points again once i passes 11.
        switch (shape) {
            case 0: x = Double(random() % 12); y = Double(random() % 12); break;
            case 1: x = 10.0 * Double(i); y = 0; break;
            case 2: x = circle[i % 12][0]; y = circle[i % 12][1]; break;
            default: x = std::ldexp(Double(random()), -20); y = std::ldexp(Double(random()), -20); break;
        }
        // The calculators number the nodes 0, 1, 2, ...; other ids may repeat and skip.
        const Long id = numbered ? static_cast<Long>(i) : static_cast<Long>(random() % 50);
        nodes.push_back({x, y, id});
    }
    return nodes;
}

// Queries at whole and half coordinates near the nodes, where distances tie.
std::pair<Double, Double> RandomQuery(std::mt19937& random, int shape) {
    // Nodes on the line stand 10 apart, so steps of 5 land on nodes and on midpoints: x = 5 is as
    // far from the node at 0 as from the one at 10.
    if (shape == 1) return {5.0 * Double(random() % 700) - 100, Double(random() % 3) - 1};
    // At (0, 0) the circle nodes are all at squared distance 25, so they tie with one another.
    if (shape == 2) return {Double(random() % 5) - 2, Double(random() % 5) - 2};
    return {0.5 * Double(random() % 30) - 2, 0.5 * Double(random() % 30) - 2};
}

TEST(LocatorComparison, GivesTheAnswersOfAScanAndOfASortOfAllNodes) {
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(2024);
    for (int round = 0; round < 160; ++round) {
        const int shape = round % 4;
        PlainLocator plain{RandomNodes(random, shape)};
        Locator locator;
        for (const LocatorNode& node : plain.nodes) locator.AddPoint(node.X, node.Y, node.Id);
        for (int query = 0; query < 40; ++query) {
            if (query == 25) {
                // A change after the index was built.
                plain.nodes.push_back({1.0, 2.0, 7});
                locator.AddPoint(1.0, 2.0, 7);
            }
            const auto [x, y] = RandomQuery(random, shape);
            const std::string where = "round " + std::to_string(round) + ", " + std::to_string(plain.nodes.size()) +
                                      " nodes, query (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            Double expectedDistance = -1;
            Double distance = -1;
            const Long expectedId = plain.FindClosestPoint(x, y, expectedDistance);
            ASSERT_EQ(locator.FindClosestPoint(x, y, distance), expectedId) << where;
            ASSERT_EQ(distance, expectedDistance) << where;

            const std::vector<Long> all = plain.AllNearestFirst(x, y);
            // n runs from 0 to the full node count, both included.
            const auto n = static_cast<Long>(random() % (all.size() + 1));
            ASSERT_EQ(locator.FindClosestNPoints(x, y, n), std::vector<Long>(all.begin(), all.begin() + n)) << where;
        }
    }
}

TEST(LocatorComparison, AnOverflowingDistanceRaisesWhateverTheQueriesBefore) {
    Locator locator;
    for (int i = 0; i < 200; ++i) locator.AddPoint(Double(i), 0, i);
    locator.AddPoint(1e200, 0, 200);
    Double distance = 0;
    // Node 3 is at distance 0, yet the node at 1e200 must still raise the error. Repeating the
    // query checks that the answer doesn't change once an index exists.
    for (int query = 0; query < 20; ++query) {
        ASSERT_EQ(ErrorNumberOf([&] { locator.FindClosestPoint(3, 0, distance); }), Overflow) << "query " << query;
    }
    EXPECT_EQ(ErrorNumberOf([&] { locator.FindClosestNPoints(3, 0, 1); }), Overflow);
    EXPECT_EQ(ErrorNumberOf([&] { locator.Nearest(3, 0, 0); }), Overflow);

    locator.RemoveAllPoints();
    for (int i = 0; i < 200; ++i) locator.AddPoint(Double(i), 0, i);
    // These queries succeed now that the far node is gone; they come first so that the failing
    // ones meet a locator already in use.
    for (int query = 0; query < 20; ++query) locator.FindClosestPoint(3, 0, distance);
    EXPECT_EQ(ErrorNumberOf([&] { locator.FindClosestPoint(3, 1e200, distance); }), Overflow);
    EXPECT_EQ(ErrorNumberOf([&] { locator.FindClosestNPoints(-1e200, 0, 2); }), Overflow);
    EXPECT_EQ(ErrorNumberOf([&] { locator.FindClosestNPoints(0, 0, 201); }), SubscriptOutOfRange);
}

}  // namespace
}  // namespace tesl
