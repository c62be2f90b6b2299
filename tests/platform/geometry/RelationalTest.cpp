/*
 * Checks the spatial tests Within, Contains, Crosses and Overlaps on points, lines, boxes and
 * polygons. Most tests are tables of cases read as "a, relation, b, expected", which one function
 * runs through the operator interface of the first shape. The tables fix the rules for borderline
 * input: boundaries, boxes without width or height, nested rings in any order or direction, rings
 * too short to enclose an area, empty shapes and coordinates that are not finite numbers.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/platform/geometry/Shapes.h"

namespace tesl {
namespace {

using namespace shapes;

// The names are brought into scope so that a row of a table can stand as "shape, Within, shape".
enum class Relation { Within, Contains, Crosses, Overlaps };
using enum Relation;

// The switch has no default, so a compiler can warn when a new relation is not handled here. The
// return after it covers values outside the enumeration.
const char* NameOf(Relation test) {
    switch (test) {
        case Within: return "Within";
        case Contains: return "Contains";
        case Crosses: return "Crosses";
        case Overlaps: return "Overlaps";
    }
    return "";
}

// The first shape is the one that is asked, so Within means a lies within b. Swapping the
// arguments turns the question round.
Boolean Apply(Relation test, const Ref<IGeometry>& a, const Ref<IGeometry>& b) {
    const Ref<IRelationalOperator> relational = query<IRelationalOperator>(a);
    switch (test) {
        case Within: return relational->Within(b);
        case Contains: return relational->Contains(b);
        case Crosses: return relational->Crosses(b);
        case Overlaps: return relational->Overlaps(b);
    }
    return false;
}

struct RelationCase {
    const char* name;
    Ref<IGeometry> a;
    Relation test;
    Ref<IGeometry> b;
    Boolean expected;
};

// An expectation, not an assertion: a failing case is reported by its name and the rest of the
// table still runs.
void Check(const RelationCase& c) {
    EXPECT_EQ(Apply(c.test, c.a, c.b), c.expected) << c.name << ": " << NameOf(c.test);
}

// A 10 x 10 square with a 2 x 2 hole at (4, 4) and nothing else.
Ref<Polygon> SquareWithHole() {
    // Both rings run counter-clockwise, so only their nesting can tell that the second one is a
    // hole.
    return MakeArea({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{4, 4}, {6, 4}, {6, 6}, {4, 6}}});
}

// This polygon has one ring, but the ring has no vertex. That is a different kind of empty from a
// polygon without rings, and both are tested.
Ref<Polygon> PolygonWithEmptyRing() {
    Ref<Polygon> polygon = Polygon::Create();
    polygon->AddRing(Ring::Create());
    return polygon;
}

TEST(Relational, PointsLinesAndEnvelopes) {
    // A shape is within another only if their interiors meet, so a point on the edge, (0, 5), is
    // not. The line from (5, 5) to (15, 5) leaves the box at x = 10, which makes it cross and not
    // lie within. Overlapping needs a part of each shape outside the other, so nested boxes do not
    // overlap.
    const RelationCase cases[] = {
        {"point inside a box", MakePoint(5, 5), Within, MakeBox(0, 0, 10, 10), true},
        {"point on a box's edge", MakePoint(0, 5), Within, MakeBox(0, 0, 10, 10), false},
        {"point outside a box", MakePoint(11, 5), Within, MakeBox(0, 0, 10, 10), false},
        {"box contains a point", MakeBox(0, 0, 10, 10), Contains, MakePoint(5, 5), true},
        {"line inside a box", MakeLine({{1, 1}, {9, 9}}), Within, MakeBox(0, 0, 10, 10), true},
        {"box contains a line", MakeBox(0, 0, 10, 10), Contains, MakeLine({{1, 1}, {9, 9}}), true},
        {"line leaving a box crosses it", MakeLine({{5, 5}, {15, 5}}), Crosses, MakeBox(0, 0, 10, 10), true},
        {"line leaving a box is not within", MakeLine({{5, 5}, {15, 5}}), Within, MakeBox(0, 0, 10, 10), false},
        {"line beside a box", MakeLine({{11, 0}, {11, 10}}), Crosses, MakeBox(0, 0, 10, 10), false},
        {"overlapping boxes", MakeBox(0, 0, 10, 10), Overlaps, MakeBox(5, 5, 15, 15), true},
        {"nested boxes do not overlap", MakeBox(0, 0, 10, 10), Overlaps, MakeBox(2, 2, 8, 8), false},
        {"line of coinciding vertices is its point", MakeLine({{3, 3}, {3, 3}}), Within,
         MakeBox(0, 0, 10, 10), true},
    };
    for (const RelationCase& c : cases) Check(c);
}

TEST(Relational, DegenerateEnvelopesAreTheLineOrPointTheyAre) {
    // The box from (5, 0) to (5, 10) counts as a line: (5, 3) lies inside it, while (5, 10) is its
    // end and so its boundary. A box of no size is a point, which has no boundary, so the same
    // point is within it. Swapped bounds describe the same box as ordered ones.
    const RelationCase cases[] = {
        {"line crosses a box of zero width", MakeLine({{0, 5}, {10, 5}}), Crosses, MakeBox(5, 0, 5, 10), true},
        {"point within a box of zero width", MakePoint(5, 3), Within, MakeBox(5, 0, 5, 10), true},
        {"point at the end of a box of zero width", MakePoint(5, 10), Within, MakeBox(5, 0, 5, 10), false},
        {"point within a box of zero height", MakePoint(3, 7), Within, MakeBox(0, 7, 10, 7), true},
        {"point on a box of no size", MakePoint(2, 2), Within, MakeBox(2, 2, 2, 2), true},
        {"box of zero width inside a box", MakeBox(5, 1, 5, 9), Within, MakeBox(0, 0, 10, 10), true},
        {"box given with its bounds swapped", MakePoint(5, 5), Within, MakeBox(10, 10, 0, 0), true},
    };
    for (const RelationCase& c : cases) Check(c);
}

TEST(Relational, PolygonRingsAreGroupedByNestingNotByOrientationOrOrder) {
    // The results follow from how many rings surround the point: an odd number means inside, an
    // even number outside. For the island, (5, 5) lies in three rings and is inside, while (3.5,
    // 3.5) lies in two and is outside. A fourth ring around (5, 5) makes it a hole again. Neither
    // the order nor the direction of the rings changes this.
    const RelationCase cases[] = {
        {"point in the square", MakePoint(2, 2), Within, SquareWithHole(), true},
        {"point in the hole", MakePoint(5, 5), Within, SquareWithHole(), false},
        {"hole given first, clockwise",
         MakePoint(5, 5), Within,
         MakeArea({{{4, 4}, {4, 6}, {6, 6}, {6, 4}}, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}}), false},
        {"shell given clockwise, hole counter-clockwise",
         MakePoint(2, 2), Within,
         MakeArea({{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {{4, 4}, {6, 4}, {6, 6}, {4, 6}}}), true},
        {"island in the hole",
         MakePoint(5, 5), Within,
         MakeArea({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{3, 3}, {7, 3}, {7, 7}, {3, 7}},
                   {{4, 4}, {6, 4}, {6, 6}, {4, 6}}}), true},
        {"in the hole around the island",
         MakePoint(3.5, 3.5), Within,
         MakeArea({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{3, 3}, {7, 3}, {7, 7}, {3, 7}},
                   {{4, 4}, {6, 4}, {6, 6}, {4, 6}}}), false},
        {"hole in the island",
         MakePoint(5, 5), Within,
         MakeArea({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{2, 2}, {8, 2}, {8, 8}, {2, 8}},
                   {{3, 3}, {7, 3}, {7, 7}, {3, 7}}, {{4, 4}, {6, 4}, {6, 6}, {4, 6}}}), false},
        {"second of two separate squares",
         MakePoint(21, 1), Within,
         MakeArea({{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {{20, 0}, {22, 0}, {22, 2}, {20, 2}}}), true},
        {"square contains a box beside its hole", SquareWithHole(), Contains, MakeBox(1, 1, 3, 3), true},
        {"square does not contain a box over its hole", SquareWithHole(), Contains, MakeBox(3, 3, 7, 7), false},
        {"box over the hole overlaps the square", MakeBox(3, 3, 7, 7), Overlaps, SquareWithHole(), true},
        {"hole touching the shell's corner from inside",
         MakePoint(1, 1), Within,
         MakeArea({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}}), false},
    };
    for (const RelationCase& c : cases) Check(c);
}

TEST(Relational, RingsTooShortToCloseAreLinesOrPoints) {
    // A ring without area counts as what is left of it. The vertices (5, 5), (10, 5), (7, 5) form
    // the line from x = 5 to x = 10, so (5, 5) is its end, while (7, 5) is an inner point although
    // it is a vertex. When rings differ in kind, areas outrank lines and lines outrank points: the
    // point at (20, 20) lies outside the box but does not count beside the line.
    const RelationCase cases[] = {
        {"one-vertex ring is its point", MakeArea({{{3, 3}}}), Within, MakeBox(0, 0, 10, 10), true},
        {"one-vertex ring on the box's edge", MakeArea({{{0, 3}}}), Within, MakeBox(0, 0, 10, 10), false},
        {"two-vertex ring is its line", MakeArea({{{1, 1}, {9, 1}}}), Within, MakeBox(0, 0, 10, 10), true},
        {"two-vertex ring crosses a box", MakeArea({{{5, 5}, {15, 5}}}), Crosses, MakeBox(0, 0, 10, 10), true},
        {"three vertices on one line", MakeArea({{{1, 1}, {5, 5}, {3, 3}}}), Within, MakeBox(0, 0, 10, 10), true},
        {"the end of a straight ring is its line's end, not an inner point",
         MakePoint(5, 5), Within, MakeArea({{{5, 5}, {10, 5}, {7, 5}}}), false},
        {"a point between the ends of a straight ring", MakePoint(7, 5), Within,
         MakeArea({{{5, 5}, {10, 5}, {7, 5}}}), true},
        {"a point ring beside a line ring counts for nothing",
         MakeArea({{{20, 20}}, {{1, 1}, {9, 1}}}), Within, MakeBox(0, 0, 10, 10), true},
        {"a line ring beside an area ring counts for nothing",
         MakeArea({{{20, 20}, {30, 30}}, {{1, 1}, {2, 1}, {2, 2}}}), Within, MakeBox(0, 0, 10, 10), true},
    };
    for (const RelationCase& c : cases) Check(c);
}

TEST(Relational, TestsUseXAndYOnly) {
    Ref<Point> point = MakePoint(5, 5);
    // A height far outside the box's numbers, a measure and both awareness flags are set, and none
    // of them may change the answer.
    point->put_Z(1e9);
    point->put_M(-3);
    point->put_ZAware(true);
    point->put_MAware(true);
    Ref<Envelope> box = MakeBox(0, 0, 10, 10);
    EXPECT_TRUE(point->Within(box));
}

TEST(Relational, EmptyShapesNoObjectsAndOtherKindsAnswerFalse) {
    // A reference to no object, for the case that passes nothing as the second shape.
    const Ref<IGeometry> nothing;
    // Each case answers false and raises nothing, so false alone does not tell a shape that lies
    // elsewhere from one that is empty. In the last case (1, 1) lies inside the ring's square, but
    // a ring by itself is not accepted as an area. It has to be part of a polygon.
    const RelationCase cases[] = {
        {"empty point", Point::Create(), Within, MakeBox(0, 0, 10, 10), false},
        {"box contains an empty point", MakeBox(0, 0, 10, 10), Contains, Point::Create(), false},
        {"empty line", Polyline::Create(), Within, MakeBox(0, 0, 10, 10), false},
        {"polygon without rings", Polygon::Create(), Within, MakeBox(0, 0, 10, 10), false},
        {"polygon with an empty ring", PolygonWithEmptyRing(), Within, MakeBox(0, 0, 10, 10), false},
        {"empty box", MakePoint(5, 5), Within, Envelope::Create(), false},
        {"no object", MakePoint(5, 5), Within, nothing, false},
        {"a ring is no shape", MakePoint(1, 1), Within, MakeRing({{0, 0}, {4, 0}, {4, 4}, {0, 4}}), false},
    };
    for (const RelationCase& c : cases) Check(c);
}

TEST(Relational, VerticesWithoutNumbersAreLeftOut) {
    const Double nan = std::numeric_limits<Double>::quiet_NaN();
    const Double infinity = std::numeric_limits<Double>::infinity();
    // Without the middle vertex the line runs from (1, 1) to (9, 9), inside the box. Had the
    // infinite one below been kept, the line would leave the box.
    EXPECT_TRUE(MakeLine({{1, 1}, {nan, 2}, {9, 9}})->Within(MakeBox(0, 0, 10, 10)));
    EXPECT_TRUE(MakeLine({{1, 1}, {infinity, 2}, {9, 9}})->Within(MakeBox(0, 0, 10, 10)));
    // Leaving out a point's only vertex leaves an empty shape, and that is within nothing.
    EXPECT_FALSE(MakePoint(infinity, 2)->Within(MakeBox(0, 0, 10, 10)));
    // A single bound that is not a number is enough to make the whole box unusable.
    EXPECT_FALSE(MakePoint(5, 5)->Within(MakeBox(0, 0, nan, 10)));
}

TEST(Relational, ManyHolesInOneShellAreEachAHole) {
    Ref<Polygon> polygon = Polygon::Create();
    // 20 by 20 gives 400 holes in a shell of 60 by 60. Each hole is one unit wide and starts at 3i
    // + 1, so holes stand two units apart, one unit from the shell, and never touch.
    constexpr int kSide = 20;
    polygon->AddRing(MakeRing({{0, 0}, {3 * kSide, 0}, {3 * kSide, 3 * kSide}, {0, 3 * kSide}}));
    for (int i = 0; i < kSide; ++i) {
        for (int j = 0; j < kSide; ++j) {
            const Double x = 3.0 * i + 1;
            const Double y = 3.0 * j + 1;
            polygon->AddRing(MakeRing({{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}}));
        }
    }
    polygon->Close();
    // (1.5, 1.5) is the middle of the first hole and (58.5, 58.5), from 3 * 19 + 1.5, that of the
    // last. (0.5, 0.5) lies in the strip between the shell and the first hole.
    EXPECT_FALSE(MakePoint(1.5, 1.5)->Within(polygon));
    EXPECT_TRUE(MakePoint(0.5, 0.5)->Within(polygon));
    EXPECT_FALSE(MakePoint(3.0 * (kSide - 1) + 1.5, 3.0 * (kSide - 1) + 1.5)->Within(polygon));
}

}  // namespace
}  // namespace tesl
