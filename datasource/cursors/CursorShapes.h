#pragma once
#include <tessaline/core/model/ISurveyPoint.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/platform/geometry/IGeometry.h>
#include <tessaline/platform/geometry/IPoint.h>

namespace tesl {

// The geometry as a point; raises run-time error 13 when it is another shape.
Ref<IPoint> AsPoint(const Ref<IGeometry>& geometry);

// The host hands a cursor the same shape object row after row: the shape is asked for its point
// interface once per shape object rather than once per row. The shape is held while it is
// remembered, so no other shape can take its address.
class PointShapes {
public:
    // As the free AsPoint.
    Ref<IPoint> AsPoint(const Ref<IGeometry>& geometry);

private:
    Ref<IGeometry> geometry_;
    Ref<IPoint> point_;
};

// Gives the point shape the survey point's X, Y and Z (Z with its vertical adjustment).
void PlaceAt(IPoint& shape, ISurveyPoint& point);

// Whether a record stands anywhere: a coordinate that is the no-value marker was never read,
// and the record would be drawn at the marker.
bool HasPosition(Double easting, Double northing);

// Gives the emptied point shape, made not Z-aware, the position of a benchmark or gage; leaves
// it empty when the record has no position.
void PlaceAtPosition(const Ref<IGeometry>& geometry, Double easting, Double northing);

// Fills the emptied polyline, made Z-aware and M-aware, with one vertex per point of the
// list from its first point, in order: the point's X, Y and Z, and its Station as M as is.
void DrawStationedLine(const Ref<ISurveyPointIterator>& points, const Ref<IGeometry>& geometry);

}  // namespace tesl
