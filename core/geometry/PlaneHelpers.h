#pragma once
#include <tessaline/platform/automation/Types.h>

namespace tesl {

// Plane geometry in easting (x) and northing (y). An overflow raises run-time error 6.

struct PlanePoint {
    Double x;
    Double y;
};

// (x1 - x2)² + (y1 - y2)².
Double DistanceSquared(Double x1, Double y1, Double x2, Double y2);

// The distance between the two points: the square root of DistanceSquared.
Double PointDistance(Double x1, Double y1, Double x2, Double y2);

// The grid azimuth from (x1, y1) to (x2, y2) in degrees clockwise from grid north (+y),
// between 0 and 360, both excluded. A line with x1 == x2 exactly, north or south, has none
// here: the answer is the no-value marker 0.0001.
Double CalculateAzimuth(Double x1, Double y1, Double x2, Double y2);

}  // namespace tesl
