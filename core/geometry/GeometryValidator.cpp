/*
 * Tests whether two segments cross, and where, and whether a point lies in a polygon. The polygon
 * test sends a horizontal ray from the point and asks DoLinesIntersect about each edge, so that
 * method's rules for end points also decide the cases at vertices and borders.
 */
#include <tessaline/core/geometry/GeometryValidator.h>

#include <tessaline/core/geometry/GeometryGuids.h>
#include <tessaline/platform/automation/CheckedDouble.h>
#include <tessaline/platform/automation/ClassRegistry.h>

namespace tesl {
namespace {

ClassRegistration validatorRegistration({
    "Tesl.GeometryValidator",
    Guid::Parse(guids::CLSID_GeometryValidator),
    true,
    [] { return Ref<IObject>(GeometryValidator::Create()); },
});

// Checked at each read because numPolyPoints is passed apart from the two spans: 5 points with
// only 4 x values fail at index 4.
Double At(std::span<const Double> coords, Long index) {
    if (index < 0 || static_cast<std::size_t>(index) >= coords.size()) RaiseRuntimeError(SubscriptOutOfRange);
    return coords[static_cast<std::size_t>(index)];
}

bool SamePoint(Double x1, Double y1, Double x2, Double y2) { return x1 == x2 && y1 == y2; }

struct Rotated {
    Double x;
    Double y;
};

// The point (x, y) in the frame whose x axis runs along (cos, sin).
Rotated Rotate(CheckedDouble x, CheckedDouble y, CheckedDouble cos, CheckedDouble sin) {
    // Turns the plane back by the line's angle, so the new y is the signed distance from the line,
    // positive on its left.
    return {(x * cos + y * sin).value(), (y * cos - x * sin).value()};
}

}  // namespace

Ref<GeometryValidator> GeometryValidator::Create() { return MakeRef<GeometryValidator>(); }

Boolean GeometryValidator::IsPointInPolygon(Double X, Double Y, Long numPolyPoints,
                                            std::span<const Double> PolyPointsXCoords,
                                            std::span<const Double> PolyPointsYCoords) {
    Double maxX = 0;
    for (Long k = 0; k < numPolyPoints; ++k) {
        const Double x = At(PolyPointsXCoords, k);
        // The first vertex is taken whatever its sign; otherwise the initial 0 would stay the
        // maximum for a polygon wholly left of x = 0.
        if (k == 0 || x > maxX) maxX = x;
    }
    // A point even further right gets a ray running back to this x, which still stays clear of the
    // polygon.
    const Double rayEndX = (CheckedDouble(maxX) + kRayOverhang).value();

    Long crossings = 0;
    for (Long i = 0; i < numPolyPoints; ++i) {
        // The last vertex pairs with vertex 0, which closes the polygon.
        const Long j = i + 1 == numPolyPoints ? 0 : i + 1;
        Double crossX = 0;
        Double crossY = 0;
        if (DoLinesIntersect(At(PolyPointsXCoords, i), At(PolyPointsYCoords, i), At(PolyPointsXCoords, j),
                             At(PolyPointsYCoords, j), X, Y, rayEndX, Y, crossX, crossY)) {
            if (crossings == kMaxCrossings) RaiseRuntimeError(Overflow);
            ++crossings;
        }
    }
    // An odd count means inside: from the middle of a square the ray crosses one edge, from a
    // point to its left two.
    return crossings % 2 == 1;
}

Boolean GeometryValidator::DoLinesIntersect(Double Ax, Double Ay, Double Bx, Double By, Double Cx, Double Cy,
                                            Double Dx, Double Dy, Double& IntersectX, Double& IntersectY) {
    // A zero-length A-B has to leave here, as dist would be 0 in the divisions below.
    if (SamePoint(Ax, Ay, Bx, By) || SamePoint(Cx, Cy, Dx, Dy) || SamePoint(Ax, Ay, Cx, Cy) ||
        SamePoint(Bx, By, Cx, Cy) || SamePoint(Ax, Ay, Dx, Dy) || SamePoint(Bx, By, Dx, Dy)) {
        return false;
    }

    // Translate A to the origin and rotate A-B onto the positive x axis.
    const CheckedDouble bx = CheckedDouble(Bx) - Ax;
    const CheckedDouble by = CheckedDouble(By) - Ay;
    const CheckedDouble dist = Sqrt(bx * bx + by * by);
    const CheckedDouble cos = bx / dist;
    const CheckedDouble sin = by / dist;
    const Rotated c = Rotate(CheckedDouble(Cx) - Ax, CheckedDouble(Cy) - Ay, cos, sin);
    const Rotated d = Rotate(CheckedDouble(Dx) - Ax, CheckedDouble(Dy) - Ay, cos, sin);

    // A point on the line counts with the left side.
    const bool opposite = (c.y < 0 && d.y >= 0) || (d.y < 0 && c.y >= 0);
    if (!opposite) return false;

    // Distance from A at which C-D crosses the line. For A (0, 0), B (0, 2), C (-1, 1), D (1, 1),
    // c becomes (1, 1) and d (1, -1), so pos is 1 and the crossing (0, 1). The divisor is not 0,
    // since exactly one of the two y values is negative.
    const CheckedDouble pos = d.x + (CheckedDouble(c.x) - d.x) * d.y / (CheckedDouble(d.y) - c.y);
    if (pos.value() < 0 || pos.value() > dist.value()) return false;

    IntersectX = (Ax + pos * cos).value();
    IntersectY = (Ay + pos * sin).value();
    return true;
}

}  // namespace tesl
