/*
 * Checks the validator's point-in-polygon test and its segment intersection test against tables of
 * expected answers. The fixture holds a validator reached through its interface, and Inside passes
 * it a Polygon with the vertex count taken from xs. Polygons are parallel x and y lists whose last
 * vertex joins back to the first. Results on edges and vertices, error numbers and the treatment
 * of output arguments are pinned as well.
 */
#include <tessaline/core/geometry/GeometryValidator.h>

#include <gtest/gtest.h>

#include <vector>

#include <tessaline/platform/automation/ClassRegistry.h>
#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

struct Polygon {
    std::vector<Double> xs;
    std::vector<Double> ys;
};

const Polygon kSquare{{0, 10, 10, 0}, {0, 0, 10, 10}};
const Polygon kClosedSquare{{0, 10, 10, 0, 0}, {0, 0, 10, 10, 0}};
const Polygon kDiamond{{5, 10, 5, 0}, {0, 5, 10, 5}};

class GeometryValidatorTest : public ::testing::Test {
protected:
    Boolean Inside(const Polygon& polygon, Double x, Double y) {
        return validator->IsPointInPolygon(x, y, static_cast<Long>(polygon.xs.size()), polygon.xs, polygon.ys);
    }

    Ref<IGeometryValidator> validator = GeometryValidator::Create();
};

// An odd number of edges crossed by the ray towards greater x means inside. From (5, 2) in the
// diamond the ray meets just the edge from (5, 0) to (10, 5), at x = 7, so the point is inside.
// From (5, 5) it runs through the vertex (10, 5), shared by two edges, and the count comes out
// even.
TEST_F(GeometryValidatorTest, PointInPolygonFollowsTheCrossingCount) {
    struct Case {
        const char* name;
        const Polygon* polygon;
        Double x, y;
        Boolean inside;
    };
    const Case cases[] = {
        {"square centre", &kSquare, 5, 5, true},
        {"right of square", &kSquare, 15, 5, false},
        {"left of square", &kSquare, -5, 5, false},
        {"on left edge", &kSquare, 0, 5, true},
        {"on right edge", &kSquare, 10, 5, true},
        {"on bottom edge", &kSquare, 5, 0, true},
        {"on top edge", &kSquare, 5, 10, true},
        {"vertex (0,0)", &kSquare, 0, 0, true},
        {"vertex (0,10)", &kSquare, 0, 10, true},
        {"vertex (10,0)", &kSquare, 10, 0, false},
        {"vertex (10,10)", &kSquare, 10, 10, false},
        {"closed square centre", &kClosedSquare, 5, 5, true},
        {"diamond centre: ray through a vertex", &kDiamond, 5, 5, false},
        {"diamond lower", &kDiamond, 5, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Inside(*c.polygon, c.x, c.y), c.inside);
    }
}

TEST_F(GeometryValidatorTest, EmptyPolygonContainsNothingAndExtraElementsAreNotRead) {
    // With a count of zero or below there is no vertex to read, so the empty lists raise no error.
    EXPECT_FALSE(validator->IsPointInPolygon(0, 0, 0, {}, {}));
    EXPECT_FALSE(validator->IsPointInPolygon(0, 0, -1, {}, {}));
    // Only the first four vertices: the fifth would make the polygon a different shape.
    const std::vector<Double> xs{0, 10, 10, 0, 100};
    const std::vector<Double> ys{0, 0, 10, 10, 100};
    EXPECT_FALSE(validator->IsPointInPolygon(50, 20, 4, xs, ys));
}

TEST_F(GeometryValidatorTest, MissingVerticesRaiseIndexError) {
    // Five vertices are asked for where four exist; the second call has enough x values but one y
    // too few.
    EXPECT_EQ(ErrorNumberOf([&] { validator->IsPointInPolygon(5, 5, 5, kSquare.xs, kSquare.ys); }),
              SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumberOf([&] { validator->IsPointInPolygon(5, 5, 4, kSquare.xs, std::vector<Double>{0, 0, 10}); }),
              SubscriptOutOfRange);
}

// A zigzag whose every edge crosses the ray from (-1, 0): with n vertices, n crossings when n
// is even (the closing edge crosses too) and n - 1 when it is odd.
TEST_F(GeometryValidatorTest, CrossingCountIsSixteenBits) {
    auto zigzag = [](Long n) {
        Polygon p;
        for (Long i = 0; i < n; ++i) {
            p.xs.push_back(i);
            p.ys.push_back(i % 2 == 0 ? 1 : -1);
        }
        return p;
    };
    // The zigzag of 32767 vertices gives 32766 crossings, which is even and fits a signed 16-bit
    // count. With 32768 vertices there are 32768 crossings, one more than the limit of 32767.
    const Polygon fits = zigzag(32767);
    EXPECT_FALSE(Inside(fits, -1, 0));
    const Polygon overflows = zigzag(32768);
    EXPECT_EQ(ErrorNumberOf([&] { Inside(overflows, -1, 0); }), Overflow);
}

TEST_F(GeometryValidatorTest, SegmentsAlongTheXAxis) {
    struct Case {
        const char* name;
        Double cx, cy, dx, dy;
        Boolean meet;
        Double x, y;
    };
    // C-D has to have its ends on different sides of A-B, and an end lying on the line counts with
    // the left side, where y > 0. So (5, -5) to (5, 0) meets A-B, while (5, 0) to (5, 5) does not.
    // The end points of A-B themselves count as part of it.
    const Case cases[] = {
        {"crossing", 5, -5, 5, 5, true, 5, 0},
        {"through end B", 10, -5, 10, 5, true, 10, 0},
        {"through end A", 0, -5, 0, 5, true, 0, 0},
        {"touching from the right", 5, -5, 5, 0, true, 5, 0},
        {"touching from the left", 5, 0, 5, 5, false, 0, 0},
        {"touching from the left, reversed", 5, 5, 5, 0, false, 0, 0},
        {"shared end point", 0, 0, 5, 5, false, 0, 0},
        {"collinear", 2, 0, 8, 0, false, 0, 0},
        {"beyond B", 11, -5, 11, 5, false, 0, 0},
        {"before A", -1, -5, -1, 5, false, 0, 0},
        {"zero-length C-D", 5, -5, 5, -5, false, 0, 0},
        {"slanted", 2, -2, 6, 2, true, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // -99 appears as no expected coordinate, so a stray write to x or y is noticed.
        Double x = -99;
        Double y = -99;
        EXPECT_EQ(validator->DoLinesIntersect(0, 0, 10, 0, c.cx, c.cy, c.dx, c.dy, x, y), c.meet);
        // Written only when the segments meet.
        EXPECT_EQ(x, c.meet ? c.x : -99);
        EXPECT_EQ(y, c.meet ? c.y : -99);
    }
}

TEST_F(GeometryValidatorTest, SegmentsInAnyDirection) {
    Double x = 0;
    Double y = 0;
    EXPECT_TRUE(validator->DoLinesIntersect(1, 1, 1, 11, -4, 6, 6, 6, x, y));
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, 6.0);
    // A-B is a single point here and gives no meeting, though (3, 3) lies on C-D.
    EXPECT_FALSE(validator->DoLinesIntersect(3, 3, 3, 3, 0, 0, 5, 5, x, y));
    EXPECT_FALSE(validator->DoLinesIntersect(0, 0, 10, 10, 10, 10, 0, 10, x, y));
}

TEST(GeometryValidatorRegistration, CreatableByProgrammaticId) {
    const auto object = CreateObject("tesl.geometryvalidator");
    EXPECT_TRUE(query<IGeometryValidator>(Ref<IObject>(object)));
    const ClassEntry* entry = ClassRegistry::Instance().FindByProgId("Tesl.GeometryValidator");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->creatable);
    EXPECT_EQ(entry->clsid.ToString(), "{9BC363AE-C7F6-4081-89F9-73D1EB4B1B8D}");
}

}  // namespace
}  // namespace tesl
