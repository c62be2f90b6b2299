#pragma once
#include <cstdint>

#include <tessaline/core/geometry/IGeometryValidator.h>
#include <tessaline/platform/automation/Ref.h>

namespace tesl {

// Segment crossing and point-in-polygon tests, holding no state. Creatable by other programs.
class GeometryValidator final : public IGeometryValidator {
public:
    static Ref<GeometryValidator> Create();

    // The ray of IsPointInPolygon ends this far beyond the largest vertex x, in the polygon's
    // own units: only so that its far end lies beyond every vertex.
    static constexpr Double kRayOverhang = 500.0;
    // The crossing count is a 16-bit integer.
    static constexpr Long kMaxCrossings = INT16_MAX;

    // Counts the polygon edges that cross the horizontal ray from the point to beyond the
    // largest vertex x, with DoLinesIntersect: an edge that starts or ends at the point never
    // counts, and a vertex on the ray counts for both of its edges. A 32,768th crossing
    // raises run-time error 6.
    Boolean IsPointInPolygon(Double X, Double Y, Long numPolyPoints, std::span<const Double> PolyPointsXCoords,
                             std::span<const Double> PolyPointsYCoords) override;

    // False for a zero-length segment and for segments sharing an end point. C and D must lie
    // on opposite sides of the line A-B, a point on the line counting with the left side
    // (collinear segments never meet), and the crossing must lie on A-B, ends included.
    Boolean DoLinesIntersect(Double Ax, Double Ay, Double Bx, Double By, Double Cx, Double Cy, Double Dx, Double Dy,
                             Double& IntersectX, Double& IntersectY) override;
};

}  // namespace tesl
