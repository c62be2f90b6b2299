#pragma once
#include <tessaline/core/model/IGage.h>
#include <tessaline/core/model/ISurveyPoint.h>
#include <tessaline/core/model/ITraversePoint.h>
#include <tessaline/core/model/IVerticalControl.h>

namespace tesl {

// Model objects that only have a position (easting, northing); every other member answers its
// type's zero value.
class PlacedPoint final : public ISurveyPoint {
public:
    // Easting comes first. Both arguments are Doubles, so swapped ones would compile and silently
    // mirror the position.
    PlacedPoint(Double easting, Double northing) : easting_(easting), northing_(northing) {}

    // This interface names its coordinates X and Y, where the other three say Easting and
    // Northing: X is the easting, Y the northing.
    Double X() override { return easting_; }
    Double Y() override { return northing_; }
    // The zero is an ordinary number, not the UndefinedValue marker, so code that tests for the
    // marker takes the elevation as present.
    Double Z() override { return {}; }
    Text Code() override { return {}; }
    Text CodeDescription() override { return {}; }
    Long Id() override { return {}; }
    Double VerticalAdjustment() override { return {}; }
    Double Station() override { return {}; }
    Text PointTag() override { return {}; }
    Double LateralOffset() override { return {}; }
    Double BaselineOffset() override { return {}; }

private:
    Double easting_;
    Double northing_;
};

// The accessors follow the interface, with Northing before Easting, while the constructor takes
// the easting first.
class PlacedGage final : public IGage {
public:
    PlacedGage(Double easting, Double northing) : easting_(easting), northing_(northing) {}

    Double WaterSurfaceElevation() override { return {}; }
    Text Name() override { return {}; }
    Double Northing() override { return northing_; }
    Double Easting() override { return easting_; }
    Text Code() override { return {}; }
    Date MeasurementDate() override { return {}; }
    Double LocalMeanSeaLevelReference() override { return {}; }
    Double MeanLowerLowWaterReference() override { return {}; }
    Text Description() override { return {}; }
    Text FieldBook() override { return {}; }
    Text PageNumber() override { return {}; }
    // An empty reference: this gage has no benchmark, so code that follows the link must check it
    // first.
    Ref<IVerticalControl> Benchmark() override { return {}; }

private:
    Double easting_;
    Double northing_;
};

// Both elevations and the adjustment are 0, so arithmetic on them gives plain zeros and no sign
// that a value is absent.
class PlacedBenchmark final : public IVerticalControl {
public:
    PlacedBenchmark(Double easting, Double northing) : easting_(easting), northing_(northing) {}

    Text Name() override { return {}; }
    Double Northing() override { return northing_; }
    Double Easting() override { return easting_; }
    Double DocumentedElevation() override { return {}; }
    Text VerticalDatum() override { return {}; }
    Text Epoch() override { return {}; }
    Text Condition() override { return {}; }
    Double MeasuredElevation() override { return {}; }
    Text PID() override { return {}; }
    Text Description() override { return {}; }
    // An empty initializer makes a Boolean false, so these benchmarks are not permanent.
    Boolean IsPermanent() override { return {}; }
    Double Adjustment() override { return {}; }
    Date SurveyDate() override { return {}; }
    Text FieldBook() override { return {}; }
    Text PageNumber() override { return {}; }
    Double LocalMeanSeaLevelRelationship() override { return {}; }
    Double MeanLowerLowWaterRelationship() override { return {}; }
    Text NationalTidalDatumEpoch() override { return {}; }

private:
    Double easting_;
    Double northing_;
};

// Suits code that reads only the plane position of a traverse point. Measured and adjusted angles
// and distances are all 0, so nothing here ties one point to the next.
class PlacedTraversePoint final : public ITraversePoint {
public:
    PlacedTraversePoint(Double easting, Double northing) : easting_(easting), northing_(northing) {}

    Long TraversePointId() override { return {}; }
    Double AdjustedAngle() override { return {}; }
    Double AdjustedDistance() override { return {}; }
    Double BackGeodeticAzimuth() override { return {}; }
    Double ScaleFactor() override { return {}; }
    Double Convergence() override { return {}; }
    // Latitude and longitude stay 0 whatever the easting and northing are; no projection is
    // applied.
    Double Latitude() override { return {}; }
    Double Longitude() override { return {}; }
    Double Northing() override { return northing_; }
    Double Easting() override { return easting_; }
    Double Station() override { return {}; }
    Text StationName() override { return {}; }
    Text AltName() override { return {}; }
    Double MeasuredAngle() override { return {}; }
    Double MeasuredDistance() override { return {}; }
    Double ForwardGeodeticAzimuth() override { return {}; }
    Double PlaneDistance() override { return {}; }
    Double PlaneAzimuth() override { return {}; }

private:
    Double easting_;
    Double northing_;
};

}  // namespace tesl
