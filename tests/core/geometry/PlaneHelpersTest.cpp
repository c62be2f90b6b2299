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
    EXPECT_EQ(ErrorNumberOf([] { CalculateAzimuth(0, 0, 1e-300, 1e300); }), Overflow);
}

}  // namespace
}  // namespace tesl
