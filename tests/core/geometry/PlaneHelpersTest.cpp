/*
 * Checks squared distance, azimuth and projection in the plane against small hand-worked figures,
 * with no state shared between tests. Arithmetic that leaves the range of a double must raise a
 * runtime error, not return infinity or NaN, and ErrorNumberOf turns that error into a number to
 * compare. The projection test passes the parameter it gets on to PointOnLine, so its foot points
 * depend on both helpers.
 */
#include <tessaline/core/geometry/PlaneHelpers.h>

#include <gtest/gtest.h>

#include <tessaline/core/parse/NoValue.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

TEST(PlaneHelpers, DistanceSquared) {
    EXPECT_EQ(DistanceSquared(0, 0, 3, 4), 25.0);
    EXPECT_EQ(DistanceSquared(-1, 2, -1, 2), 0.0);
    // 1e200 fits a double, but its square, 1e400, does not.
    EXPECT_EQ(ErrorNumberOf([] { DistanceSquared(0, 0, 1e200, 0); }), Overflow);
}

TEST(PlaneHelpers, AzimuthIsClockwiseFromGridNorth) {
    struct Case {
        Double x2, y2;
        Double azimuth;
    };
    // The rounded value of pi leaves diagonals a few parts in a billion off.
    const Case cases[] = {{1, 1, 45}, {1, -1, 135}, {-1, -1, 225}, {-1, 1, 315}, {2, 1, 63.434948823}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to (" << c.x2 << ", " << c.y2 << ")");
        const Double azimuth = CalculateAzimuth(0, 0, c.x2, c.y2);
        EXPECT_NEAR(azimuth, c.azimuth, 1e-7);
    }
}

TEST(PlaneHelpers, AzimuthAlongTheAxes) {
    EXPECT_EQ(CalculateAzimuth(0, 0, 1, 0), 90.0);
    EXPECT_EQ(CalculateAzimuth(0, 0, -1, 0), 270.0);
    EXPECT_EQ(CalculateAzimuth(5, 5, 4, 5), 270.0);
    // Along the y axis there is no azimuth, north, south or no line at all.
    EXPECT_EQ(CalculateAzimuth(0, 0, 0, 5), UndefinedValue);
    EXPECT_EQ(CalculateAzimuth(0, 0, 0, -5), UndefinedValue);
    EXPECT_EQ(CalculateAzimuth(3, 3, 3, 3), UndefinedValue);
}

TEST(PlaneHelpers, AzimuthOverflowRaises) {
    EXPECT_EQ(ErrorNumberOf([] { CalculateAzimuth(-1e308, 0, 1e308, 0); }), Overflow);
    // Both differences fit a double, but northing over easting is 1e600.
    EXPECT_EQ(ErrorNumberOf([] { CalculateAzimuth(0, 0, 1e-300, 1e300); }), Overflow);
}

TEST(PlaneHelpers, ProjectionOntoALine) {
    struct Case {
        const char* name;
        PlanePoint a, b, p;
        Double t;
        PlanePoint foot;
        Long error;
    };
    // On the slanted line the direction is (2, 4) and the offset (5, 0), so t = 10 / 20 = 0.5.
    // With no length the quotient is 0 / 0, which raises Overflow; when only the squared length
    // underflows, 1e-200 / 0 raises DivisionByZero.
    const Case cases[] = {
        {"above the middle", {0, 0}, {10, 0}, {5, 3}, 0.5, {5, 0}, 0},
        {"before the start", {0, 0}, {10, 0}, {-5, 1}, -0.5, {-5, 0}, 0},
        {"beyond the end", {0, 0}, {10, 0}, {20, -1}, 2, {20, 0}, 0},
        {"a slanted line", {1, 2}, {3, 6}, {6, 2}, 0.5, {2, 4}, 0},
        {"a line of no length", {2, 2}, {2, 2}, {1, 1}, 0, {}, Overflow},
        {"a length whose square underflows", {0, 0}, {1e-200, 0}, {1, 0}, 0, {}, DivisionByZero},
        {"a length whose square overflows", {0, 0}, {1e200, 0}, {1, 0}, 0, {}, Overflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Double t = 0;
        EXPECT_EQ(ErrorNumberOf([&] { t = ProjectionParameter(c.a, c.b, c.p); }), c.error);
        // A failed projection leaves t at its initial 0, so there is no foot to check.
        if (c.error != 0) continue;
        EXPECT_EQ(t, c.t);
        const PlanePoint foot = PointOnLine(c.a, c.b, t);
        EXPECT_EQ(foot.x, c.foot.x);
        EXPECT_EQ(foot.y, c.foot.y);
    }
}

TEST(PlaneHelpers, PointOnLineOverflowRaises) {
    // Only y overflows, at 1e310; x stays at 1e10.
    EXPECT_EQ(ErrorNumberOf([] { PointOnLine({0, 0}, {1, 1e300}, 1e10); }), Overflow);
}

}  // namespace
}  // namespace tesl
