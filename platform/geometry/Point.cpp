/*
 * Implements a point over a single Vertex; At is how paths hand out copies of their vertices, with
 * the properties of the shape they came from.
 */
#include <tessaline/platform/geometry/Point.h>

#include <tessaline/platform/geometry/Envelope.h>

namespace tesl {

Ref<Point> Point::Create() { return MakeRef<tesl::Point>(); }

Ref<Point> Point::At(const Vertex& vertex, const GeometryBase& shape) {
    Ref<tesl::Point> point = Create();
    point->vertex_ = vertex;
    shape.CopyPropertiesTo(*point);
    return point;
}

Ref<IEnvelope> Point::Extent() {
    Ref<tesl::Envelope> envelope = tesl::Envelope::Create();
    envelope->Include(vertex_);
    CopyPropertiesTo(*envelope);
    return envelope;
}

void Point::PutCoords(const Double& x, const Double& y) {
    vertex_.x = x;
    vertex_.y = y;
}

// The nested braces make one part holding one position.
PlanarShape Point::Planar() const { return {PlanarShape::Kind::Point, {{{vertex_.x, vertex_.y}}}}; }

}  // namespace tesl
