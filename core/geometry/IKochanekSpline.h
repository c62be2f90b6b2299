#pragma once
#include <tessaline/core/geometry/SplineTable.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>

namespace tesl TESL_API {

// A Kochanek-Bartels (tension, continuity, bias) cubic Hermite spline through control points
// (t, value), its tangents scaled for uneven spacing of t.
struct TESL_API IKochanekSpline : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"AddPoint", SlotKind::Method}, {"Tension", SlotKind::Put},    {"Tension", SlotKind::Get},
        {"Bias", SlotKind::Put},        {"Continuity", SlotKind::Put}, {"Evaluate", SlotKind::Method},
        {"Compute", SlotKind::Method},
    };
    virtual void AddPoint(const Double& t, const Double& Value) = 0;
    virtual void put_Tension(Double value) = 0;
    virtual Double Tension() = 0;
    virtual void put_Bias(Double value) = 0;
    virtual void put_Continuity(Double value) = 0;
    virtual Double Evaluate(Double tEval) = 0;
    virtual void Compute(SplineTable& coeffArray) = 0;
};

}  // namespace tesl
