#pragma once
#include <tessaline/core/geometry/IOffsetCalculator.h>
#include <tessaline/core/geometry/NearestPointLocator.h>
#include <tessaline/core/model/ICrossSection.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>

namespace tesl {

// The range line is the infinite line through the section's start and stop points; the
// baseline is the polyline through its points, and only its segments bound the search. The
// segments next to the baseline points nearest to the range line's midpoint are tried first,
// so where the line meets the baseline more than once the crossing near the section wins.
// The results are rounded to 3 decimals, halves to even; all three are 0.0001 while nothing
// was found. Nothing is caught: a failing model object or an overflow raises to the caller.
class OffsetCalculator final : public IOffsetCalculator {
public:
    static Ref<OffsetCalculator> Create();

    // Refills the locator with the baseline's points (ids 0, 1, 2, ... in baseline order) and
    // calculates nothing, so the baseline goes in before the cross sections. No object leaves
    // the locator as it was.
    void put_Baseline(const Ref<ITraverse>& value) override;
    // Calculates, then answers the stored baseline.
    Ref<ITraverse> Baseline() override;
    // Stores the section and calculates.
    void put_CrossSection(const Ref<ICrossSection>& value) override;
    // Calculates, then answers the stored section.
    Ref<ICrossSection> CrossSection() override;
    Double IntersectX() override { return intersectX_; }
    Double IntersectY() override { return intersectY_; }
    // Negative when the crossing lies at or behind the range line's start.
    Double RangeStartToBaselineDistance() override { return distance_; }

private:
    void Calculate();
    void SetNoCrossing();

    Locator locator_;
    Ref<ITraverse> baseline_;
    Ref<ICrossSection> crossSection_;
    Double intersectX_ = UndefinedValue;
    Double intersectY_ = UndefinedValue;
    Double distance_ = UndefinedValue;
};

}  // namespace tesl
