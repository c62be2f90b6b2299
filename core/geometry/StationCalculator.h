#pragma once
#include <vector>

#include <tessaline/core/geometry/IStationCalculator.h>
#include <tessaline/core/geometry/NearestPointLocator.h>
#include <tessaline/core/model/IProfileCenterline.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>

namespace tesl {

// Without a baseline a point's station is the profile's start station plus the distance walked
// along the profile; a start station that is the no-value marker gives no stations. With one,
// baseline points are projected onto the profile, each projection's distance along the profile
// is paired with that baseline point's station, and a Kochanek-Bartels spline through the pairs
// maps distance to station, continued with slope 1 beyond the first and last pair; a pair's
// station must not fall, nor rise while its distance falls behind an earlier pair's. A run that
// cannot map the profile raises error -200016; every other failure (an empty profile or
// baseline, an overflow) raises its run-time error.
class StationCalculator final : public IStationCalculator {
public:
    static Ref<StationCalculator> Create();

    // Refills the locator with the baseline's points (ids 0, 1, 2, ... in baseline order);
    // no object leaves the locator as it was.
    void put_Baseline(const Ref<ITraverse>& value) override;
    Ref<ITraverse> Baseline() override { return baseline_; }
    void put_Profile(const Ref<IProfileCenterline>& value) override { profile_ = value; }
    Ref<IProfileCenterline> Profile() override { return profile_; }
    // Replaces the stations of the last run; a run that fails leaves none.
    void BuildStationing() override;
    // 0.0001 while there are no stations (before the first run, after a failed one or one from an
    // unread start station); otherwise the station of the point at that 0-based index.
    Double GetStation(Long profilePointId) override;

private:
    std::vector<Double> BuildSimpleStationing();
    std::vector<Double> BuildSplineStationing();

    Locator locator_;
    Ref<ITraverse> baseline_;
    Ref<IProfileCenterline> profile_;
    // One station per profile point; empty until a run has sized it.
    std::vector<Double> stations_;
};

}  // namespace tesl
