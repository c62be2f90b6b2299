#pragma once
#include <vector>

#include <tessaline/core/geometry/ICardinalSpline.h>
#include <tessaline/core/text/QuickSort.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>

namespace tesl {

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
