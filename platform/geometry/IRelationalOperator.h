#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/geometry/IGeometry.h>

namespace tesl TESL_API {

// The relational tests of points, polylines, polygons and envelopes, on X and Y only. They
// never raise: an empty shape, no object, a shape of another kind or a failure of the test
// all answer false. A ring too short to close, or an envelope of zero width or height, is
// tested as the line or point it is.
struct TESL_API IRelationalOperator : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Within", SlotKind::Method},
        {"Contains", SlotKind::Method},
        {"Crosses", SlotKind::Method},
        {"Overlaps", SlotKind::Method},
    };
    virtual Boolean Within(const Ref<IGeometry>& other) = 0;
    virtual Boolean Contains(const Ref<IGeometry>& other) = 0;
    virtual Boolean Crosses(const Ref<IGeometry>& other) = 0;
    virtual Boolean Overlaps(const Ref<IGeometry>& other) = 0;
};

}  // namespace tesl
