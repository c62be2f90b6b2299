/*
 * Stateless arithmetic behind the nearest-point search and the offset calculation. Differences and
 * products go through CheckedDouble, so an overflow raises at the step where it happens.
 */
#include <tessaline/core/geometry/PlaneHelpers.h>

#include <cmath>

#include <tessaline/core/parse/NoValue.h>
#include <tessaline/platform/automation/CheckedDouble.h>

namespace tesl {
namespace {

// The azimuths of the surveys were computed with this value of pi; results depend on it.
constexpr Double kPi = 3.14159265;

}  // namespace

// LocatorIndex computes its cell bounds with these same rounded operations, so a changed form here
// must be matched there.
Double DistanceSquared(Double x1, Double y1, Double x2, Double y2) {
    const CheckedDouble dx = CheckedDouble(x1) - x2;
    const CheckedDouble dy = CheckedDouble(y1) - y2;
    return (dx * dx + dy * dy).value();
}

// The squares can overflow although the root would fit: points 1e200 apart raise.
Double PointDistance(Double x1, Double y1, Double x2, Double y2) {
    return Sqrt(DistanceSquared(x1, y1, x2, y2)).value();
}

Double CalculateAzimuth(Double x1, Double y1, Double x2, Double y2) {
    if (x1 == x2) return UndefinedValue;
    const CheckedDouble dy = CheckedDouble(y2) - y1;
    const CheckedDouble dx = CheckedDouble(x2) - x1;
    const Double a = std::atan((dy / dx).value());

    // Direction angle counter-clockwise from +x.
    Double t = a;
    // atan covers only the right half-plane, so a leftward line is turned by half a circle: (0, 0)
    // to (-1, -1) gives 45, then -135 degrees.
    if (dx.value() < 0) t = dy.value() >= 0 ? a + kPi : a - kPi;

    Double azimuth = 450 - (180 / kPi) * t;
    // One subtraction is enough, as t stays above -180 degrees: -135 gives 585, then 225.
    if (azimuth > 360) azimuth -= 360;
    return azimuth;
}

Double ProjectionParameter(PlanePoint a, PlanePoint b, PlanePoint p) {
    const CheckedDouble dx = CheckedDouble(b.x) - a.x;
    const CheckedDouble dy = CheckedDouble(b.y) - a.y;
    const CheckedDouble lengthSquared = dx * dx + dy * dy;
    const CheckedDouble along = (CheckedDouble(p.x) - a.x) * dx + (CheckedDouble(p.y) - a.y) * dy;
    return (along / lengthSquared).value();
}

PlanePoint PointOnLine(PlanePoint a, PlanePoint b, Double t) {
    return {(a.x + t * (CheckedDouble(b.x) - a.x)).value(), (a.y + t * (CheckedDouble(b.y) - a.y)).value()};
}

}  // namespace tesl
