/*
 * Compares the well-known text that GeometryToWkt writes with expected strings, and reads some of
 * it back through ReadWkt to learn what the geometry engine makes of it. Small builders prepare
 * the shapes, and tables of WktCase pair each with its text. Reading and validity are separate
 * answers: text may be readable and still describe an invalid shape, which the tests of short
 * rings depend on.
 */
#include <tessaline/platform/geometry/Wkt.h>

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "tests/platform/geometry/Shapes.h"

namespace tesl {
namespace {

using namespace shapes;

// Sets both flags on the shape and returns it, so that a table entry can build it in one
// expression. The flags decide which ordinates are written, whatever the vertices hold: a point
// with Z 3 and M 4 that is aware of M alone gives "POINT M (1 2 4)".
template <class Shape>
Ref<Shape> Aware(Ref<Shape> shape, bool z, bool m) {
    shape->put_ZAware(z);
    shape->put_MAware(m);
    return shape;
}

// Fills in the values without touching the awareness flags, so callers wrap the shape in Aware to
// have Z or M written.
Ref<Point> PointZM(Double x, Double y, Double z, Double m) {
    Ref<Point> point = MakePoint(x, y);
    point->put_Z(z);
    point->put_M(m);
    return point;
}

// The second vertex has a fraction and a negative number, and its M differs from its Z, so swapped
// ordinates would show in the text.
Ref<Polyline> LineOfStations() {
    Ref<Polyline> line = Polyline::Create();
    line->AddPoint(PointZM(1, 2, 3, 0));
    line->AddPoint(PointZM(4.5, -6.25, 7, 10.5));
    return line;
}

// Close is never called, so the fourth position in the expected text has to be added by the
// writer.
Ref<Polygon> UnclosedTriangle() {
    Ref<Polygon> polygon = Polygon::Create();
    polygon->AddRing(MakeRing({{0, 0}, {1, 0}, {1, 1}}));
    return polygon;
}

// The name only labels a failure. The shape may be a null reference, for which the expected text
// is empty.
struct WktCase {
    const char* name;
    Ref<IGeometry> shape;
    const char* wkt;
};

TEST(Wkt, ShapesAsTheyAreAwareOfZAndM) {
    // Unset ordinates are written as NaN when the shape is aware of them. Exponents appear only
    // for very small or large numbers: 2e-7 becomes 2e-07 and 1e15 becomes 1e+15, while 0.0001 and
    // 15000000 stay plain. An envelope becomes a polygon that starts at its lower left corner and
    // runs counterclockwise. An empty shape still gives its type and EMPTY, but no object gives an
    // empty text.
    const WktCase cases[] = {
        {"plain point", MakePoint(1, 2), "POINT (1 2)"},
        {"point with unset Z and M", Aware(MakePoint(1, 2), true, true), "POINT ZM (1 2 NaN NaN)"},
        {"point with Z", Aware(PointZM(0.1, 2e-7, 123456789.125, 5), true, false), "POINT Z (0.1 2e-07 123456789.125)"},
        {"plain numbers", Aware(PointZM(700000, 0.0001, 15000000, 1e15), true, true),
         "POINT ZM (700000 0.0001 15000000 1e+15)"},
        {"point with M", Aware(PointZM(1, 2, 3, 4), false, true), "POINT M (1 2 4)"},
        {"empty point", Point::Create(), "POINT EMPTY"},
        {"empty aware point", Aware(Point::Create(), true, true), "POINT ZM EMPTY"},
        {"line", Aware(LineOfStations(), true, true), "LINESTRING ZM (1 2 3 0, 4.5 -6.25 7 10.5)"},
        {"line with M only", Aware(LineOfStations(), false, true), "LINESTRING M (1 2 0, 4.5 -6.25 10.5)"},
        {"empty line", Aware(Polyline::Create(), false, true), "LINESTRING M EMPTY"},
        {"closed polygon with its hole",
         MakeArea({{{0, 0}, {10, 0}, {10, 10}}, {{4, 4}, {6, 4}, {6, 6}}}),
         "POLYGON ((0 0, 10 0, 10 10, 0 0), (4 4, 6 4, 6 6, 4 4))"},
        {"polygon not closed", UnclosedTriangle(), "POLYGON ((0 0, 1 0, 1 1, 0 0))"},
        {"Z-aware polygon with unset Z", Aware(MakeArea({{{0, 0}, {1, 0}, {1, 1}}}), true, false),
         "POLYGON Z ((0 0 NaN, 1 0 NaN, 1 1 NaN, 0 0 NaN))"},
        {"polygon without rings", Polygon::Create(), "POLYGON EMPTY"},
        {"ring", MakeRing({{0, 0}, {1, 0}, {1, 1}}), "LINEARRING (0 0, 1 0, 1 1, 0 0)"},
        {"envelope", MakeBox(1, 2, 3, 4), "POLYGON ((1 2, 3 2, 3 4, 1 4, 1 2))"},
        {"empty envelope", Envelope::Create(), "POLYGON EMPTY"},
        {"no object", Ref<IGeometry>(), ""},
    };
    for (const WktCase& c : cases) EXPECT_EQ(GeometryToWkt(c.shape), c.wkt) << c.name;
}

// Rings by nesting alone: each exterior ring with the holes directly inside it is a polygon.
TEST(Wkt, PolygonRingsAreGroupedByNesting) {
    // Depth decides the role of a ring: the square at 4 to 6 lies in a hole, so it starts a second
    // polygon. The order given does not matter, and an exterior is written before its hole even if
    // it came later. A ring without area never becomes a hole: (7, 3) lies inside the triangle and
    // is still a polygon of its own, repeated to four positions.
    const WktCase cases[] = {
        {"exterior, hole and island in the hole",
         MakeArea({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{2, 2}, {8, 2}, {8, 8}, {2, 8}}, {{4, 4}, {6, 4}, {6, 6}, {4, 6}}}),
         "MULTIPOLYGON (((0 0, 10 0, 10 10, 0 10, 0 0), (2 2, 8 2, 8 8, 2 8, 2 2)), ((4 4, 6 4, 6 6, 4 6, 4 4)))"},
        {"hole given first",
         MakeArea({{{2, 2}, {8, 2}, {8, 8}}, {{0, 0}, {10, 0}, {10, 10}}}),
         "POLYGON ((0 0, 10 0, 10 10, 0 0), (2 2, 8 2, 8 8, 2 2))"},
        {"two exteriors apart, the second with two holes",
         MakeArea({{{0, 0}, {1, 0}, {1, 1}}, {{5, 5}, {9, 5}, {9, 9}, {5, 9}}, {{6, 6}, {7, 6}, {7, 7}}, {{8, 6}, {8.5, 6}, {8.5, 7}}}),
         "MULTIPOLYGON (((0 0, 1 0, 1 1, 0 0)), ((5 5, 9 5, 9 9, 5 9, 5 5), (6 6, 7 6, 7 7, 6 6), (8 6, 8.5 6, 8.5 7, 8 6)))"},
        {"rings without an area are polygons of their own",
         MakeArea({{{0, 0}, {10, 0}, {10, 10}}, {{7, 3}}, {{6, 2}, {8, 2}}, {{1, 1}, {2, 2}, {3, 3}}}),
         "MULTIPOLYGON (((0 0, 10 0, 10 10, 0 0)), ((7 3, 7 3, 7 3, 7 3)), ((6 2, 8 2, 8 2, 6 2)), "
         "((1 1, 2 2, 3 3, 1 1)))"},
        {"a ring without vertices is left out", MakeArea({{}, {{0, 0}, {1, 0}, {1, 1}}}), "POLYGON ((0 0, 1 0, 1 1, 0 0))"},
    };
    for (const WktCase& c : cases) EXPECT_EQ(GeometryToWkt(c.shape), c.wkt) << c.name;
}

// A polygon of one ring of these vertices, Z-aware, as the data source closes it.
Ref<Polygon> RingOfHeights(std::initializer_list<std::array<Double, 3>> vertices) {
    Ref<Ring> ring = Ring::Create();
    // The M of 0 never shows in the text, because the polygon is made aware of Z alone.
    for (const auto& [x, y, z] : vertices) ring->AddPoint(PointZM(x, y, z, 0));
    Ref<Polygon> polygon = Aware(Polygon::Create(), true, false);
    polygon->AddRing(ring);
    // Closing compares X and Y only. The vertices (6, 2, 1) and (8, 2, 2) gain a third, (6, 2, 1),
    // but (6, 2, 1) and (6, 2, 2) already count as closed and stay two.
    polygon->Close();
    return polygon;
}

// Shapes too short for what they are: every vertex written, repeated up to the positions the
// geometry engine needs to read them, which then finds them invalid.
TEST(Wkt, ShortRingsAndLinesAreReadableAndInvalid) {
    // Kept in a variable because its area is checked again after the loop.
    const Ref<Polygon> hole = MakeArea({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{5, 5}}});
    // A ring needs four positions and a line two. The last position stays last, and the vertex
    // before it is repeated to fill the gap: the closed ring (0 0 1), (3 4 2), (0 0 3) has three,
    // so 3 4 2 is written twice and the differing end height of 3 survives.
    const WktCase cases[] = {
        {"ring of one vertex", RingOfHeights({{5, 5, 1}}), "POLYGON Z ((5 5 1, 5 5 1, 5 5 1, 5 5 1))"},
        {"ring of two vertices", RingOfHeights({{6, 2, 1}, {8, 2, 2}}), "POLYGON Z ((6 2 1, 8 2 2, 8 2 2, 6 2 1))"},
        {"ring of two vertices on one spot", RingOfHeights({{6, 2, 1}, {6, 2, 2}}),
         "POLYGON Z ((6 2 1, 6 2 1, 6 2 1, 6 2 2))"},
        {"ring of three vertices ending on its first", RingOfHeights({{0, 0, 1}, {3, 4, 2}, {0, 0, 3}}),
         "POLYGON Z ((0 0 1, 3 4 2, 3 4 2, 0 0 3))"},
        {"valid exterior with a hole of one vertex", hole,
         "MULTIPOLYGON (((0 0, 10 0, 10 10, 0 10, 0 0)), ((5 5, 5 5, 5 5, 5 5)))"},
        {"ring alone of one vertex", MakeRing({{1, 2}}), "LINEARRING (1 2, 1 2, 1 2, 1 2)"},
        {"ring alone of two vertices", MakeRing({{0, 0}, {1, 0}}), "LINEARRING (0 0, 1 0, 1 0, 0 0)"},
        {"line of one vertex", MakeLine({{1, 2}}), "LINESTRING (1 2, 1 2)"},
    };
    for (const WktCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Text wkt = GeometryToWkt(c.shape);
        EXPECT_EQ(wkt, c.wkt);
        // Both answers matter: the repeats make the text readable, but they must not make a
        // degenerate shape pass as valid.
        const WktReading reading = ReadWkt(wkt);
        EXPECT_TRUE(reading.read);
        EXPECT_FALSE(reading.valid);
    }
    // The one-vertex ring covers nothing, so the area remains that of the 10 by 10 square even
    // though the reading is invalid.
    EXPECT_DOUBLE_EQ(ReadWkt(GeometryToWkt(hole)).area, 100.0);
}

// The example survey's borrow pit: an exterior ring, a pond in it and a spoil island in the
// pond. Read by the geometry engine, it is valid and has the pit's area less the pond's plus
// the island's.
TEST(Wkt, AnAreaWithAnIslandInItsHoleIsValidToTheGeometryEngine) {
    const Ref<Polygon> pit = Aware(MakeArea({
                                       {{3432449.59, 665700.44}, {3432531.72, 665688.04}, {3432611.42, 665693},
                                        {3432627.79, 665820.16}, {3432630.56, 665947.69}, {3432547.29, 665956.84},
                                        {3432462.39, 665960.56}, {3432447.85, 665829.86}},
                                       {{3432499.98, 665760.39}, {3432579.3, 665754.55}, {3432590.35, 665890.24},
                                        {3432506.09, 665900.35}},
                                       {{3432529.82, 665800.02}, {3432555.98, 665801.2}, {3432551.19, 665841.54},
                                        {3432527.85, 665836.36}},
                                   }),
                                   true, true);
    const Text wkt = GeometryToWkt(pit);
    // The coordinates given have no Z or M, so awareness of both puts two NaN after each pair.
    // MULTIPOLYGON shows that the island became a polygon of its own.
    EXPECT_TRUE(wkt.starts_with("MULTIPOLYGON ZM (((3432449.59 665700.44 NaN NaN, ")) << wkt;
    const WktReading reading = ReadWkt(wkt);
    EXPECT_TRUE(reading.read);
    EXPECT_TRUE(reading.valid) << reading.reason;
    // The expected area is rounded to one decimal, which the tolerance of 0.05 allows for.
    EXPECT_NEAR(reading.area, 35106.2, 0.05);

    // The same kind of nesting written as one POLYGON, with the island as a second hole. The
    // engine reads it but finds it invalid, which is why the writer groups rings by depth.
    const WktReading nested = ReadWkt(
        "POLYGON ((0 0, 10 0, 10 10, 0 10, 0 0), (2 2, 8 2, 8 8, 2 8, 2 2), (4 4, 6 4, 6 6, 4 6, 4 4))");
    EXPECT_TRUE(nested.read);
    EXPECT_FALSE(nested.valid);
    // Two positions are too few for a ring, and the text is not even read. This is what the
    // repeated vertices prevent.
    EXPECT_FALSE(ReadWkt("POLYGON ((0 0, 1 0))").read);
}

}  // namespace
}  // namespace tesl
