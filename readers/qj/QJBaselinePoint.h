#pragma once
#include <tessaline/core/model/ITraversePoint.h>
#include <tessaline/platform/automation/Ref.h>

namespace tesl {

// One point of a baseline, from a baseline point record: a position, its station along the
// baseline and an alternate name. It has no angles or distances; they all read 0.
class QJBaselinePoint final : public ITraversePoint {
public:
    static Ref<QJBaselinePoint> Create();

    void Initialize(Double easting, Double northing, Double station, const Text& altName);

    Long TraversePointId() override { return 0; }
    Double AdjustedAngle() override { return 0; }
    Double AdjustedDistance() override { return 0; }
    Double BackGeodeticAzimuth() override { return 0; }
    Double ScaleFactor() override { return 0; }
    Double Convergence() override { return 0; }
    Double Latitude() override { return 0; }
    Double Longitude() override { return 0; }
    Double Northing() override { return northing_; }
    Double Easting() override { return easting_; }
    Double Station() override { return station_; }
    // The station rounded to 2 decimals and written as hundreds, "+" and the rest with two
    // decimals: 1205.3 is "12+05.30". A station below 0 is written as "-" and the text of its
    // distance from 0.
    Text StationName() override;
    Text AltName() override { return altName_; }
    Double MeasuredAngle() override { return 0; }
    Double MeasuredDistance() override { return 0; }
    Double ForwardGeodeticAzimuth() override { return 0; }
    Double PlaneDistance() override { return 0; }
    Double PlaneAzimuth() override { return 0; }

private:
    Double easting_ = 0;
    Double northing_ = 0;
    Double station_ = 0;
    Text altName_;
};

}  // namespace tesl
