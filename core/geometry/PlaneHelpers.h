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

// The parameter of p projected on the line from a to b: 0 at a, 1 at b, any value beyond
// them. It is ((p - a) · (b - a)) / |b - a|², so a line of no length raises 6 (0 / 0), or 11
// where |b - a|² underflows to 0 and the dot product does not.
Double ProjectionParameter(PlanePoint a, PlanePoint b, PlanePoint p);

// The point at parameter t on the line from a to b: a + t (b - a). With the parameter of a
// projection it is the foot of the perpendicular.
PlanePoint PointOnLine(PlanePoint a, PlanePoint b, Double t);

}  // namespace tesl
