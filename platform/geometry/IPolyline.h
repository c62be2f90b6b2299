#pragma once
#include <array>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/geometry/IGeometry.h>
#include <tessaline/platform/geometry/IPointCollection.h>

namespace tesl TESL_API {

// A line through its vertices in order (one path).
struct TESL_API IPolyline : virtual IGeometry, virtual IPointCollection {
    static constexpr std::array<Slot, 0> kSlots{};
};

}  // namespace tesl
