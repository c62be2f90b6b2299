#pragma once
#include <string_view>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/geometry/IGeometry.h>

namespace tesl TESL_API {

// The shape as well-known text, with Z and M written as the shape is aware of them
// ("POINT ZM (1 2 3 NaN)", "LINESTRING M EMPTY"). A polygon's rings are grouped by nesting as
// its relational tests group them: each exterior ring with the holes directly inside it is one
// POLYGON, an island in a hole an exterior ring of its own, and a ring without an area (too
// short, or on one line) a polygon of its own; several make a MULTIPOLYGON, in the order of
// their exterior rings. Each ring is written with its vertices as they are, closed with its
// first vertex where it does not end on it, and a ring of fewer than four positions so closed
// with the vertex before its closing one repeated up to four; a ring without vertices is left
// out. A line of one vertex has it twice. So GEOS reads every text whole, even where a part is
// invalid. A ring alone is a LINEARRING, written as a polygon's ring, and an envelope the
// POLYGON of its corners. Unset coordinates read NaN, numbers as FormatShortest writes them. No
// object, or a shape of another kind, gives an empty text.
Text GeometryToWkt(const Ref<IGeometry>& shape);

// What the geometry engine (GEOS) reads in a well-known text: whether it reads it at all,
// whether the shape is valid and why not, and its area in the plane.
struct TESL_API WktReading {
    bool read = false;
    bool valid = false;
    Text reason;
    Double area = 0.0;
};
WktReading ReadWkt(std::string_view wkt);

}  // namespace tesl
