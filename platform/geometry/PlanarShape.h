#pragma once
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

struct TESL_API PlanarPoint {
    Double x;
    Double y;
    friend bool operator==(const PlanarPoint&, const PlanarPoint&) = default;
};

// X and Y of a shape as the relational tests see them: a point, a line, or the rings of an
// area (an envelope is one ring of its corners). Vertices without a finite X and Y are left out.
struct TESL_API PlanarShape {
    enum class Kind { Point, Line, Area };
    Kind kind = Kind::Point;
    std::vector<std::vector<PlanarPoint>> parts;
};

}  // namespace tesl
