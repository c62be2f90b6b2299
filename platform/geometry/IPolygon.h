#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/geometry/IGeometry.h>
#include <tessaline/platform/geometry/IRing.h>

namespace tesl TESL_API {

// An area bounded by rings, kept in the order they were added. Which ring bounds what is
// told by nesting alone: a ring inside an odd number of others is a hole.
struct TESL_API IPolygon : virtual IGeometry {
    static constexpr Slot kSlots[] = {
        {"RingCount", SlotKind::Get},
        {"Ring", SlotKind::Get},
        {"AddRing", SlotKind::Method},
        {"Close", SlotKind::Method},
    };
    virtual Long RingCount() = 0;
    // A copy of the ring at the 0-based index; raises run-time error 9 outside the rings.
    virtual Ref<IRing> Ring(const Long& index) = 0;
    // Appends a copy of the ring's vertices.
    virtual void AddRing(const Ref<IRing>& ring) = 0;
    // Closes every ring whose last vertex differs from its first in X or Y by repeating its
    // first vertex.
    virtual void Close() = 0;
};

}  // namespace tesl
