#pragma once
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/geometry/PlanarShape.h>

namespace tesl TESL_API {

using PlanarPath = std::vector<PlanarPoint>;

// The vertices that have a finite X and Y, in order: the others have no place in the plane.
PlanarPath FiniteVertices(const PlanarPath& path);

// What a ring's vertices amount to in the plane: nothing, one point, a line (every vertex on
// one straight line, however many there are) or an area.
enum class RingForm { Empty, Point, Line, Area };
RingForm FormOf(const PlanarPath& ring);

// The ring ending on its first vertex.
PlanarPath Closed(PlanarPath ring);

// The two ends of a ring whose vertices lie on one line: its least and greatest vertex.
PlanarPath LineEnds(const PlanarPath& ring);

enum class RingSide { Inside, Outside, Boundary };
// Where a point lies against a closed ring, by the even-odd rule.
RingSide SideOf(PlanarPoint point, const PlanarPath& closedRing);

// Whether one closed ring lies inside another: decided by the first vertex of the inner ring
// that is not on the outer one. A ring lying wholly on the other's boundary is not inside it.
bool Inside(const PlanarPath& inner, const PlanarPath& outer);

}  // namespace tesl
