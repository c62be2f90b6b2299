/*
 * Answers planar questions about rings: what form their vertices take, and where a point or
 * another ring lies. FormOf, SideOf and Inside rest on the cross product compared with exactly 0,
 * without a tolerance. SideOf and Inside need rings that end on their first vertex, which Closed
 * provides.
 */
#include <tessaline/platform/geometry/PlanarRing.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tesl {

namespace {

// Positive when b lies to the left of the line from origin through a, negative to the right, and 0
// when the three are in line.
Double Cross(PlanarPoint origin, PlanarPoint a, PlanarPoint b) {
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

bool OnSegment(PlanarPoint p, PlanarPoint a, PlanarPoint b) {
    return Cross(a, b, p) == 0.0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

// Orders by X, then Y, so the ends of a vertical line are still told apart.
bool Before(PlanarPoint a, PlanarPoint b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

}  // namespace

PlanarPath FiniteVertices(const PlanarPath& path) {
    PlanarPath finite;
    finite.reserve(path.size());
    std::copy_if(path.begin(), path.end(), std::back_inserter(finite),
                 [](PlanarPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); });
    return finite;
}

RingForm FormOf(const PlanarPath& ring) {
    if (ring.empty()) return RingForm::Empty;
    const PlanarPoint first = ring.front();
    const auto other = std::find_if(ring.begin(), ring.end(), [&](PlanarPoint p) { return p != first; });
    if (other == ring.end()) return RingForm::Point;
    const PlanarPoint second = *other;
    const bool straight =
        std::all_of(other, ring.end(), [&](PlanarPoint p) { return Cross(first, second, p) == 0.0; });
    return straight ? RingForm::Line : RingForm::Area;
}

PlanarPath Closed(PlanarPath ring) {
    if (!ring.empty() && ring.front() != ring.back()) ring.push_back(ring.front());
    return ring;
}

PlanarPath LineEnds(const PlanarPath& ring) {
    // Both iterators are dereferenced below, so the ring must not be empty.
    const auto [least, greatest] = std::minmax_element(ring.begin(), ring.end(), Before);
    return {*least, *greatest};
}

RingSide SideOf(PlanarPoint point, const PlanarPath& closedRing) {
    bool inside = false;
    for (std::size_t i = 1; i < closedRing.size(); ++i) {
        const PlanarPoint a = closedRing[i - 1];
        const PlanarPoint b = closedRing[i];
        if (OnSegment(point, a, b)) return RingSide::Boundary;
        // Counts the edges crossed by a ray towards greater X. Horizontal edges fail this test, so
        // the division never meets 0. For point (1,2) in the square from (0,0) to (4,4), only the
        // edge at x 4 toggles, giving inside.
        if ((a.y > point.y) != (b.y > point.y)) {
            const Double crossingX = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (point.x < crossingX) inside = !inside;
        }
    }
    return inside ? RingSide::Inside : RingSide::Outside;
}

bool Inside(const PlanarPath& inner, const PlanarPath& outer) {
    for (const PlanarPoint& vertex : inner) {
        const RingSide side = SideOf(vertex, outer);
        // One vertex off the boundary settles it, which holds only for rings that do not cross
        // each other.
        if (side != RingSide::Boundary) return side == RingSide::Inside;
    }
    return false;
}

}  // namespace tesl
