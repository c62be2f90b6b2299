/*
 * Turns the stored vertices into new points and envelopes that carry the path's spatial reference
 * and awareness, so changing a result never changes the path.
 */
#include <tessaline/platform/geometry/PathBase.h>

#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/geometry/Envelope.h>
#include <tessaline/platform/geometry/Point.h>

namespace tesl {

Ref<IEnvelope> PathBase::Extent() {
    Ref<tesl::Envelope> envelope = tesl::Envelope::Create();
    // Include skips vertices without a planar position, so a path holding only such vertices gets
    // an empty envelope.
    for (const Vertex& vertex : vertices_) envelope->Include(vertex);
    CopyPropertiesTo(*envelope);
    return envelope;
}

Ref<IPoint> PathBase::Point(const Long& index) {
    if (index < 0 || static_cast<std::size_t>(index) >= vertices_.size()) RaiseRuntimeError(SubscriptOutOfRange);
    return tesl::Point::At(vertices_[static_cast<std::size_t>(index)], *this);
}

// An empty vector has no front to read, so a default Vertex stands in, the value Point::SetEmpty
// also uses.
Ref<IPoint> PathBase::FromPoint() { return tesl::Point::At(vertices_.empty() ? Vertex{} : vertices_.front(), *this); }

Ref<IPoint> PathBase::ToPoint() { return tesl::Point::At(vertices_.empty() ? Vertex{} : vertices_.back(), *this); }

void PathBase::AddPoint(const Ref<IPoint>& point) {
    vertices_.push_back({point->X(), point->Y(), point->Z(), point->M()});
}

void PathBase::RemoveLastPoint() {
    if (!vertices_.empty()) vertices_.pop_back();
}

}  // namespace tesl
