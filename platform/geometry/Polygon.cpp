/*
 * Stores each ring as a bare vertex list and builds Ring objects only on request. Rings are copied
 * on the way in and out, so a ring changed after AddRing, or one obtained from Ring, has no effect
 * on the polygon until it is added. The stored lists carry no properties of their own: a ring read
 * back takes the polygon's spatial reference and awareness.
 */
#include <tessaline/platform/geometry/Polygon.h>

#include <algorithm>

#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/geometry/Envelope.h>
#include <tessaline/platform/geometry/Ring.h>

namespace tesl {

Ref<Polygon> Polygon::Create() { return MakeRef<Polygon>(); }

// True without any ring, and also when the rings present have no vertices, even though RingCount
// is then above 0.
Boolean Polygon::IsEmpty() {
    return std::all_of(rings_.begin(), rings_.end(), [](const std::vector<Vertex>& ring) { return ring.empty(); });
}

Ref<IEnvelope> Polygon::Extent() {
    Ref<tesl::Envelope> envelope = tesl::Envelope::Create();
    for (const auto& ring : rings_) {
        for (const Vertex& vertex : ring) envelope->Include(vertex);
    }
    CopyPropertiesTo(*envelope);
    return envelope;
}

Ref<IRing> Polygon::Ring(const Long& index) {
    if (index < 0 || static_cast<std::size_t>(index) >= rings_.size()) RaiseRuntimeError(SubscriptOutOfRange);
    Ref<tesl::Ring> ring = tesl::Ring::Create();
    for (const Vertex& vertex : rings_[static_cast<std::size_t>(index)]) ring->AddVertex(vertex);
    CopyPropertiesTo(*ring);
    return ring;
}

void Polygon::AddRing(const Ref<IRing>& ring) {
    // The platform's own ring gives its vertices directly; another implementation is read through
    // the interface, at the cost of a point object per vertex.
    if (const auto* own = dynamic_cast<const tesl::Ring*>(&ring.get())) {
        rings_.push_back(own->Vertices());
        return;
    }
    std::vector<Vertex> vertices;
    const Long count = ring->PointCount();
    for (Long i = 0; i < count; ++i) {
        const Ref<IPoint> point = ring->Point(i);
        vertices.push_back({point->X(), point->Y(), point->Z(), point->M()});
    }
    rings_.push_back(std::move(vertices));
}

void Polygon::Close() {
    for (auto& ring : rings_) {
        // An empty ring has no front or back to compare; it stays in place, so ring indexes do not
        // shift.
        if (ring.empty()) continue;
        // A ring (0,0), (4,0), (4,4) gets (0,0) as its fourth vertex, with the Z and M of the
        // first.
        if (!SamePlanarPosition(ring.front(), ring.back())) ring.push_back(ring.front());
    }
}

PlanarShape Polygon::Planar() const {
    PlanarShape shape{PlanarShape::Kind::Area, {}};
    shape.parts.reserve(rings_.size());
    for (const auto& ring : rings_) {
        // The part is filled in place; the reference lasts only until the next part is added.
        std::vector<PlanarPoint>& part = shape.parts.emplace_back();
        part.reserve(ring.size());
        for (const Vertex& vertex : ring) part.push_back({vertex.x, vertex.y});
    }
    return shape;
}

}  // namespace tesl
