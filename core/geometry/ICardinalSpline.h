#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>

namespace tesl TESL_API {

// A cardinal cubic Hermite spline through control points (t, value), its tangents taken from
// the neighbouring values without regard to the spacing of t.
struct TESL_API ICardinalSpline : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"AddPoint", SlotKind::Method},
        {"Tension", SlotKind::Put},
        {"Tension", SlotKind::Get},
        {"Evaluate", SlotKind::Method},
    };
    virtual void AddPoint(const Double& t, const Double& Value) = 0;
    virtual void put_Tension(Double value) = 0;
    virtual Double Tension() = 0;
    virtual Double Evaluate(Double tEval) = 0;
};

}  // namespace tesl
