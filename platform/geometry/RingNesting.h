#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include <tessaline/platform/geometry/PlanarRing.h>

namespace tesl {

// One polygon of an area: an exterior ring and the holes directly inside it, as indices into
// the area's rings, each in ascending order.
struct NestedPolygon {
    std::size_t exterior;
    std::vector<std::size_t> holes;
};

// An area's closed rings that have an area (RingForm::Area) grouped by nesting alone, never by
// orientation or order: a ring inside an odd number of the others is a hole of the innermost
// ring holding it, and every other ring, an island in a hole among them, is an exterior ring.
// The polygons come in the order of their exterior rings. Candidates are found through a
// spatial index, so rings far apart are never compared. Nothing when the geometry engine fails.
std::optional<std::vector<NestedPolygon>> NestRings(const std::vector<PlanarPath>& closedRings);

}  // namespace tesl
