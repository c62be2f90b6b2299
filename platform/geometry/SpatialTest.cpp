/*
 * Answers a spatial test by building a GEOS geometry from each shape and putting the matching GEOS
 * predicate to the pair. SpatialTestHolds leads to MakeGeometry, which builds a point, a path or
 * an area by the shape's kind; rings with an area pass through NestRings to become polygons with
 * holes. A null geometry carries emptiness or failure up through the builders, and
 * SpatialTestHolds turns it into false, as it does an exception or a GEOS error. A false answer
 * therefore means that the relation does not hold or that it could not be tested.
 */
#include <tessaline/platform/geometry/SpatialTest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include <tessaline/platform/geometry/GeosContext.h>
#include <tessaline/platform/geometry/PlanarRing.h>
#include <tessaline/platform/geometry/RingNesting.h>

namespace tesl {

namespace {

// Collections take over their members; a failure leaves them with the caller to release.
std::vector<GEOSGeometry*> Release(std::vector<GeosGeometry>& owned) {
    std::vector<GEOSGeometry*> raw;
    // Room is reserved before anything is released, so no push_back can throw halfway and lose
    // pointers that nobody owns any more.
    raw.reserve(owned.size());
    for (GeosGeometry& geometry : owned) raw.push_back(geometry.release());
    return raw;
}

GeosGeometry Collect(int type, std::vector<GeosGeometry> members) {
    // A lone member is returned unwrapped, so an area with one exterior ring is tested as a plain
    // polygon. With several, the type must be the collection type that fits the members.
    if (members.size() == 1) return std::move(members.front());
    std::vector<GEOSGeometry*> raw = Release(members);
    GEOSGeometry* collection =
        GEOSGeom_createCollection_r(GeosThreadContext(), type, raw.data(), static_cast<unsigned>(raw.size()));
    if (!collection) {
        for (GEOSGeometry* member : raw) GEOSGeom_destroy_r(GeosThreadContext(), member);
    }
    return GeosGeometry(collection);
}

GEOSCoordSequence* Sequence(const PlanarPath& path) {
    std::vector<double> xy;
    xy.reserve(path.size() * 2);
    for (const PlanarPoint& point : path) {
        xy.push_back(point.x);
        xy.push_back(point.y);
    }
    // The buffer interleaves the coordinates: (1, 2) and (3, 4) become 1, 2, 3, 4. The size counts
    // points, here 2, not numbers, and the two zeros say that there is no Z and no M.
    return GEOSCoordSeq_copyFromBuffer_r(GeosThreadContext(), xy.data(), static_cast<unsigned>(path.size()), 0, 0);
}

GeosGeometry MakePoint(PlanarPoint point) {
    return GeosGeometry(GEOSGeom_createPointFromXY_r(GeosThreadContext(), point.x, point.y));
}

GeosGeometry MakeLine(const PlanarPath& path) {
    GEOSCoordSequence* sequence = Sequence(path);
    // The line string takes over the sequence, so it is not destroyed here.
    return GeosGeometry(sequence ? GEOSGeom_createLineString_r(GeosThreadContext(), sequence) : nullptr);
}

GeosGeometry MakeLinearRing(const PlanarPath& closedRing) {
    GEOSCoordSequence* sequence = Sequence(closedRing);
    return GeosGeometry(sequence ? GEOSGeom_createLinearRing_r(GeosThreadContext(), sequence) : nullptr);
}

// A line, or the point it collapses to.
GeosGeometry MakePath(const PlanarPath& path) {
    switch (FormOf(path)) {
        case RingForm::Empty: return nullptr;
        case RingForm::Point: return MakePoint(path.front());
        // A path that encloses an area is still made a line here, since the shape's kind, not its
        // form, decides that it is one.
        default: return MakeLine(path);
    }
}

// The area rings as polygons, grouped by nesting.
GeosGeometry MakePolygons(const std::vector<PlanarPath>& rings) {
    const std::optional<std::vector<NestedPolygon>> nested = NestRings(rings);
    if (!nested) return nullptr;
    std::vector<GeosGeometry> polygons;
    polygons.reserve(nested->size());
    for (const NestedPolygon& nest : *nested) {
        GeosGeometry shell = MakeLinearRing(rings[nest.exterior]);
        std::vector<GeosGeometry> holes;
        holes.reserve(nest.holes.size());
        for (const std::size_t hole : nest.holes) holes.push_back(MakeLinearRing(rings[hole]));
        // Checked while the smart pointers still own the rings, so an early return frees those
        // that were built.
        if (!shell || std::any_of(holes.begin(), holes.end(), [](const GeosGeometry& h) { return !h; })) return nullptr;
        std::vector<GEOSGeometry*> inner = Release(holes);
        // The shell is released after the holes because Release allocates and may throw, and the
        // shell is still owned at that moment.
        GEOSGeometry* const outer = shell.release();
        GEOSGeometry* polygon =
            GEOSGeom_createPolygon_r(GeosThreadContext(), outer, inner.data(), static_cast<unsigned>(inner.size()));
        if (!polygon) {
            GEOSGeom_destroy_r(GeosThreadContext(), outer);
            for (GEOSGeometry* h : inner) GEOSGeom_destroy_r(GeosThreadContext(), h);
            return nullptr;
        }
        // The earlier reserve leaves room for every polygon, so this cannot throw on growth and
        // lose the raw pointer.
        polygons.emplace_back(polygon);
    }
    return Collect(GEOS_MULTIPOLYGON, std::move(polygons));
}

// An area's rings: those with an area form polygons; without any, the rings are tested as the
// lines they are, and without lines as their points. Parts of a lower dimension than the
// highest present have no area and take no part.
GeosGeometry MakeArea(const std::vector<std::vector<PlanarPoint>>& parts) {
    std::vector<PlanarPath> areas;
    std::vector<GeosGeometry> lines;
    std::vector<GeosGeometry> points;
    // Each ring goes into one of three lists by its form, and the choice between the lists waits
    // until all parts are read, since a later ring may be the first with an area.
    for (const auto& part : parts) {
        PlanarPath ring = FiniteVertices(part);
        switch (FormOf(ring)) {
            case RingForm::Empty: break;
            case RingForm::Point: points.push_back(MakePoint(ring.front())); break;
            case RingForm::Line: lines.push_back(MakeLine(LineEnds(ring))); break;
            // GEOS accepts a linear ring only when its last point repeats its first.
            case RingForm::Area: areas.push_back(Closed(std::move(ring))); break;
        }
        // Looking at the last element is enough, as this runs after every part and at most one
        // element was added. Area rings are not built yet, so their failures show up in
        // MakePolygons.
        if ((!points.empty() && !points.back()) || (!lines.empty() && !lines.back())) return nullptr;
    }
    if (!areas.empty()) return MakePolygons(areas);
    if (!lines.empty()) return Collect(GEOS_MULTILINESTRING, std::move(lines));
    if (!points.empty()) return Collect(GEOS_MULTIPOINT, std::move(points));
    return nullptr;
}

GeosGeometry MakeGeometry(const PlanarShape& shape) {
    switch (shape.kind) {
        case PlanarShape::Kind::Point: {
            if (shape.parts.empty()) return nullptr;
            const PlanarPath finite = FiniteVertices(shape.parts.front());
            // Only the first vertex left of the first part counts; when none is left there is no
            // geometry.
            return finite.empty() ? nullptr : MakePoint(finite.front());
        }
        case PlanarShape::Kind::Line: return shape.parts.empty() ? nullptr : MakePath(FiniteVertices(shape.parts.front()));
        case PlanarShape::Kind::Area: return MakeArea(shape.parts);
    }
    // A kind without a case above gives no geometry, and the test is then false.
    return nullptr;
}

// The operands keep their order, which matters for Within and Contains. GEOS answers 1 for true, 0
// for false and 2 for an error.
char Evaluate(SpatialTest test, const GEOSGeometry* a, const GEOSGeometry* b) {
    switch (test) {
        case SpatialTest::Within: return GEOSWithin_r(GeosThreadContext(), a, b);
        case SpatialTest::Contains: return GEOSContains_r(GeosThreadContext(), a, b);
        case SpatialTest::Crosses: return GEOSCrosses_r(GeosThreadContext(), a, b);
        case SpatialTest::Overlaps: return GEOSOverlaps_r(GeosThreadContext(), a, b);
    }
    return 0;
}

}  // namespace

bool SpatialTestHolds(SpatialTest test, const PlanarShape& a, const PlanarShape& b) noexcept {
    try {
        const GeosGeometry first = MakeGeometry(a);
        // GEOSisEmpty_r gives 1 for an empty geometry and 2 for an error, so anything but 0 ends
        // the test, before the second shape is built.
        if (!first || GEOSisEmpty_r(GeosThreadContext(), first.get()) != 0) return false;
        const GeosGeometry second = MakeGeometry(b);
        if (!second || GEOSisEmpty_r(GeosThreadContext(), second.get()) != 0) return false;
        // Comparing with 1 keeps the error answer 2 from passing as true, which a plain conversion
        // to bool would allow.
        return Evaluate(test, first.get(), second.get()) == 1;
    } catch (...) {
        return false;
    }
}

}  // namespace tesl
