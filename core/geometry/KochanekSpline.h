#pragma once
#include <vector>

#include <tessaline/core/geometry/IKochanekSpline.h>
#include <tessaline/core/geometry/SplineTable.h>
#include <tessaline/core/text/QuickSort.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>

namespace tesl {

// Keeps a table of the cubic coefficients of its segments, built on the first Evaluate after a
// point was added and reused until the next AddPoint; a change of Tension, Bias or Continuity
// takes effect only then. Arithmetic that fails (0/0 where control points share a t, an
// overflow) raises its run-time error; so does Evaluate of a spline without points (9).
class KochanekSpline final : public IKochanekSpline {
public:
    static Ref<KochanekSpline> Create();

    void AddPoint(const Double& t, const Double& Value) override;
    void put_Tension(Double value) override { tension_ = value; }
    Double Tension() override { return tension_; }
    void put_Bias(Double value) override { bias_ = value; }
    void put_Continuity(Double value) override { continuity_ = value; }
    // Clamped to the first and last t; a spline of one point gives 0.
    Double Evaluate(Double tEval) override;
    // Fills rows 0 to N (the last point's index), columns 0 to 3, of the caller's array, which
    // must be at least that large; column 3 of row N is left as it was. Sorts the control
    // points by t. The spline's own table is left as it stands.
    void Compute(SplineTable& coeffArray) override;

private:
    std::vector<SortItem<Double>> points_;  // Key = t, Item = value
    Double tension_ = 0.0;
    Double bias_ = 0.0;
    Double continuity_ = 0.0;
    SplineTable table_;
    bool tableCurrent_ = false;
};

}  // namespace tesl
