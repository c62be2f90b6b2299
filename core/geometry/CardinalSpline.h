#pragma once
#include <vector>

#include <tessaline/core/text/QuickSort.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>

namespace tesl {

// A cardinal cubic Hermite spline through control points (t, value), its tangents taken from
// the neighbouring values without regard to the spacing of t.
struct ICardinalSpline : virtual IObject {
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

// Holds only its control points; every Evaluate sorts them by t and works from them. Beyond the
// first and last t it answers the first and last value. Arithmetic that fails raises its
// run-time error; so does Evaluate of a spline without points (9).
class CardinalSpline final : public ICardinalSpline {
public:
    static Ref<CardinalSpline> Create();

    void AddPoint(const Double& t, const Double& Value) override { points_.push_back({t, Value}); }
    void put_Tension(Double value) override { tension_ = value; }
    Double Tension() override { return tension_; }
    Double Evaluate(Double tEval) override;

private:
    std::vector<SortItem<Double>> points_;  // Key = t, Item = value
    Double tension_ = 0.0;
};

}  // namespace tesl
