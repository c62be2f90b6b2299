#include <tessaline/platform/geometry/Wkt.h>

#include <gtest/gtest.h>

#include "tests/platform/geometry/Shapes.h"

namespace tesl {
namespace {

using namespace shapes;

template <class Shape>
Ref<Shape> Aware(Ref<Shape> shape, bool z, bool m) {
    shape->put_ZAware(z);
    shape->put_MAware(m);
    return shape;
}

Ref<Point> PointZM(Double x, Double y, Double z, Double m) {
    Ref<Point> point = MakePoint(x, y);
    point->put_Z(z);
    point->put_M(m);
    return point;
}

Ref<Polyline> LineOfStations() {
    Ref<Polyline> line = Polyline::Create();
    line->AddPoint(PointZM(1, 2, 3, 0));
    line->AddPoint(PointZM(4.5, -6.25, 7, 10.5));
    return line;
}

Ref<Polygon> UnclosedTriangle() {
    Ref<Polygon> polygon = Polygon::Create();
    polygon->AddRing(MakeRing({{0, 0}, {1, 0}, {1, 1}}));
    return polygon;
}

struct Case {
    const char* name;
    Ref<IGeometry> shape;
    const char* wkt;
};

TEST(Wkt, ShapesAsTheyAreAwareOfZAndM) {
    const Case cases[] = {
        {"plain point", MakePoint(1, 2), "POINT (1 2)"},
        {"point with unset Z and M", Aware(MakePoint(1, 2), true, true), "POINT ZM (1 2 NaN NaN)"},
        {"point with Z", Aware(PointZM(0.1, 2e-7, 123456789.125, 5), true, false), "POINT Z (0.1 2e-07 123456789.125)"},
        {"point with M", Aware(PointZM(1, 2, 3, 4), false, true), "POINT M (1 2 4)"},
        {"empty point", Point::Create(), "POINT EMPTY"},
        {"empty aware point", Aware(Point::Create(), true, true), "POINT ZM EMPTY"},
        {"line", Aware(LineOfStations(), true, true), "LINESTRING ZM (1 2 3 0, 4.5 -6.25 7 10.5)"},
        {"line with M only", Aware(LineOfStations(), false, true), "LINESTRING M (1 2 0, 4.5 -6.25 10.5)"},
        {"empty line", Aware(Polyline::Create(), false, true), "LINESTRING M EMPTY"},
        {"closed polygon with its hole",
         MakeArea({{{0, 0}, {10, 0}, {10, 10}}, {{4, 4}, {6, 4}, {6, 6}}}),
         "POLYGON ((0 0, 10 0, 10 10, 0 0), (4 4, 6 4, 6 6, 4 4))"},
        {"polygon not closed", UnclosedTriangle(), "POLYGON ((0 0, 1 0, 1 1))"},
        {"Z-aware polygon with unset Z", Aware(MakeArea({{{0, 0}, {1, 0}, {1, 1}}}), true, false),
         "POLYGON Z ((0 0 NaN, 1 0 NaN, 1 1 NaN, 0 0 NaN))"},
        {"polygon without rings", Polygon::Create(), "POLYGON EMPTY"},
        {"ring", MakeRing({{0, 0}, {1, 0}}), "LINEARRING (0 0, 1 0)"},
        {"envelope", MakeBox(1, 2, 3, 4), "POLYGON ((1 2, 3 2, 3 4, 1 4, 1 2))"},
        {"empty envelope", Envelope::Create(), "POLYGON EMPTY"},
        {"no object", Ref<IGeometry>(), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GeometryToWkt(c.shape), c.wkt) << c.name;
}

}  // namespace
}  // namespace tesl
