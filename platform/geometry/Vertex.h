#pragma once
#include <cmath>
#include <limits>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// The value of a coordinate that was never set.
inline constexpr Double kUnsetCoordinate = std::numeric_limits<Double>::quiet_NaN();

// One vertex as shapes keep it; Z and M stay NaN until set.
struct TESL_API Vertex {
    Double x = kUnsetCoordinate;
    Double y = kUnsetCoordinate;
    Double z = kUnsetCoordinate;
    Double m = kUnsetCoordinate;

    // Whether X and Y are numbers a plane test can use.
    bool HasPlanarPosition() const { return std::isfinite(x) && std::isfinite(y); }
};

// Whether two vertices have the same X and Y; an unset coordinate matches only an unset one.
inline bool SamePlanarPosition(const Vertex& a, const Vertex& b) {
    const auto same = [](Double p, Double q) { return p == q || (std::isnan(p) && std::isnan(q)); };
    return same(a.x, b.x) && same(a.y, b.y);
}

}  // namespace tesl
