#pragma once
#include <span>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// Two plane-geometry tests with exact comparisons and no tolerance.
struct TESL_API IGeometryValidator : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"IsPointInPolygon", SlotKind::Method},
        {"DoLinesIntersect", SlotKind::Method},
    };
    // Whether (X, Y) lies inside the polygon of vertices 0 to numPolyPoints - 1, implicitly
    // closed. Vertices missing from the arrays raise run-time error 9.
    virtual Boolean IsPointInPolygon(Double X, Double Y, Long numPolyPoints, std::span<const Double> PolyPointsXCoords,
                                     std::span<const Double> PolyPointsYCoords) = 0;
    // Whether segment A-B meets segment C-D; the crossing is written only when it does.
    virtual Boolean DoLinesIntersect(Double Ax, Double Ay, Double Bx, Double By, Double Cx, Double Cy, Double Dx,
                                     Double Dy, Double& IntersectX, Double& IntersectY) = 0;
};

}  // namespace tesl
