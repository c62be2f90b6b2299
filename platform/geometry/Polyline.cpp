/*
 * Copies a polyline's vertices in order into one single-part planar line, keeping only the x and y
 * of each.
 */
#include <tessaline/platform/geometry/Polyline.h>

namespace tesl {

Ref<Polyline> Polyline::Create() { return MakeRef<Polyline>(); }

PlanarShape Polyline::Planar() const {
    PlanarShape shape{PlanarShape::Kind::Line, {{}}};
    shape.parts.front().reserve(Vertices().size());
    for (const Vertex& vertex : Vertices()) shape.parts.front().push_back({vertex.x, vertex.y});
    return shape;
}

}  // namespace tesl
