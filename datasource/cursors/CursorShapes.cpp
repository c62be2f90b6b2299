/*
 * Turns survey points and positions into the shapes a cursor hands out. A geometry arrives as a
 * general shape, is queried for the interface needed, and raises a type mismatch when it lacks it.
 */
#include <tessaline/datasource/cursors/CursorShapes.h>

#include <tessaline/core/parse/NoValue.h>
#include <tessaline/platform/geometry/IPointCollection.h>
#include <tessaline/platform/geometry/Point.h>

namespace tesl {

Ref<IPoint> AsPoint(const Ref<IGeometry>& geometry) {
    Ref<IPoint> point = query<IPoint>(geometry);
    if (!point) RaiseRuntimeError(TypeMismatch);
    return point;
}

Ref<IPoint> PointShapes::AsPoint(const Ref<IGeometry>& geometry) {
    // Compares object identity, not coordinates, so a shape whose position changed still hits the
    // remembered point.
    if (!geometry_ || geometry.shared() != geometry_.shared()) {
        point_ = tesl::AsPoint(geometry);
        // Stored only after the conversion succeeded, so a mismatch leaves the previous pair
        // intact.
        geometry_ = geometry;
    }
    return point_;
}

void PlaceAt(IPoint& shape, ISurveyPoint& point) {
    shape.put_X(point.X());
    shape.put_Y(point.Y());
    shape.put_Z(point.Z());
}

bool HasPosition(Double easting, Double northing) {
    // One marker is enough to rule the position out.
    return easting != UndefinedValue && northing != UndefinedValue;
}

void PlaceAtPosition(const Ref<IGeometry>& geometry, Double easting, Double northing) {
    if (!HasPosition(easting, northing)) return;
    Ref<IPoint> shape = AsPoint(geometry);
    // Only X and Y are known here, so the shape must not claim a Z.
    shape->put_ZAware(false);
    shape->put_X(easting);
    shape->put_Y(northing);
}

void DrawStationedLine(const Ref<ISurveyPointIterator>& points, const Ref<IGeometry>& geometry) {
    Ref<IPointCollection> vertices = query<IPointCollection>(geometry);
    if (!vertices) RaiseRuntimeError(TypeMismatch);
    geometry->put_ZAware(true);
    geometry->put_MAware(true);
    // Rewinds the list, so a repeated draw starts again from its first point.
    points->Initialize();
    // A line keeps its vertices' values, not the point objects: one point serves every vertex.
    const Ref<Point> vertex = Point::Create();
    for (Ref<ISurveyPoint> point = points->GetNext(); point; point = points->GetNext()) {
        PlaceAt(*vertex, *point);
        vertex->put_M(point->Station());
        vertices->AddPoint(vertex);
    }
}

}  // namespace tesl
