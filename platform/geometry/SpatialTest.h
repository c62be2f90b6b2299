#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/geometry/PlanarShape.h>

namespace tesl TESL_API {

enum class SpatialTest { Within, Contains, Crosses, Overlaps };

// Whether "a test b" holds in the plane. An empty side, or any failure of the geometry
// engine, answers false; it never raises.
bool SpatialTestHolds(SpatialTest test, const PlanarShape& a, const PlanarShape& b) noexcept;

}  // namespace tesl
