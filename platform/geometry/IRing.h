#pragma once
#include <array>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/geometry/IGeometry.h>
#include <tessaline/platform/geometry/IPointCollection.h>

namespace tesl TESL_API {

// One boundary of a polygon: its vertices in order. The ring is open until it is closed by
// its polygon; nothing reverses or reorders its vertices.
struct TESL_API IRing : virtual IGeometry, virtual IPointCollection {
    static constexpr std::array<Slot, 0> kSlots{};
};

}  // namespace tesl
