/*
 * Turns shapes into well-known text, and lets GEOS read such a text and judge it. GeometryToWkt
 * finds out the shape's kind and hands a WktWriter either positions, which are indexes into the
 * shape's own vertices, or the corners of an envelope. Polygons take a longer way: their rings are
 * collected with a planar copy, grouped by nesting on that copy, then written from the original
 * rings, so Z, M and unset coordinates stay in the text. A NestedPolygon names its rings by index,
 * so the collected list must keep its order until the writing is done.
 */
#include <tessaline/platform/geometry/Wkt.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/geometry/GeosContext.h>
#include <tessaline/platform/geometry/IEnvelope.h>
#include <tessaline/platform/geometry/IPoint.h>
#include <tessaline/platform/geometry/IPolygon.h>
#include <tessaline/platform/geometry/IPolyline.h>
#include <tessaline/platform/geometry/IRing.h>
#include <tessaline/platform/geometry/PlanarRing.h>
#include <tessaline/platform/geometry/RingNesting.h>
#include <tessaline/platform/geometry/Vertex.h>

namespace tesl {

namespace {

class WktWriter {
public:
    // Awareness is read once, so the tag and the vertices after it agree on which ordinates there
    // are.
    WktWriter(IGeometry& shape) : z_(shape.ZAware()), m_(shape.MAware()) {}

    // Leaves no trailing space, since either " EMPTY" or the caller's own space follows. A point
    // aware of both gives "POINT ZM", of M alone "POINT M".
    void Tag(const char* name) {
        text_ += name;
        if (z_ || m_) text_ += ' ';
        if (z_) text_ += 'Z';
        if (m_) text_ += 'M';
    }

    void Empty() { text_ += " EMPTY"; }

    void Vertex(IPoint& point) {
        Number(point.X());
        text_ += ' ';
        Number(point.Y());
        if (z_) {
            text_ += ' ';
            Number(point.Z());
        }
        if (m_) {
            text_ += ' ';
            Number(point.M());
        }
    }

    // The path's vertices at the positions given, by index.
    void Path(IPointCollection& path, const std::vector<Long>& positions) {
        text_ += '(';
        for (std::size_t i = 0; i < positions.size(); ++i) {
            if (i > 0) text_ += ", ";
            Vertex(*path.Point(positions[i]));
        }
        text_ += ')';
    }

    void Corners(IEnvelope& envelope) {
        // Runs counterclockwise from the lower left corner and ends on it: an envelope from 0 0 to
        // 2 1 gives ((0 0, 2 0, 2 1, 0 1, 0 0)).
        const Double xs[] = {envelope.XMin(), envelope.XMax(), envelope.XMax(), envelope.XMin(), envelope.XMin()};
        const Double ys[] = {envelope.YMin(), envelope.YMin(), envelope.YMax(), envelope.YMax(), envelope.YMin()};
        text_ += "((";
        for (int i = 0; i < 5; ++i) {
            if (i > 0) text_ += ", ";
            Number(xs[i]);
            text_ += ' ';
            Number(ys[i]);
        }
        text_ += "))";
    }

    void Append(const char* piece) { text_ += piece; }
    // Moves the text out, so this must be the last call on a writer.
    Text Result() { return std::move(text_); }

private:
    void Number(Double value) { text_ += FormatShortest(value); }

    bool z_;
    bool m_;
    Text text_;
};

// A polygon's rings that have vertices, with X and Y as the relational tests see them.
struct PolygonRing {
    Ref<IRing> ring;
    PlanarPath planar;
};

std::vector<PolygonRing> RingsWithVertices(IPolygon& polygon) {
    std::vector<PolygonRing> rings;
    const Long count = polygon.RingCount();
    for (Long i = 0; i < count; ++i) {
        Ref<IRing> ring = polygon.Ring(i);
        const Long points = ring->PointCount();
        // An empty ring never reaches the grouping, so a polygon that has only such rings ends as
        // POLYGON EMPTY.
        if (points == 0) continue;
        PlanarPath planar;
        planar.reserve(static_cast<std::size_t>(points));
        for (Long k = 0; k < points; ++k) {
            const Ref<IPoint> point = ring->Point(k);
            planar.push_back({point->X(), point->Y()});
        }
        rings.push_back({std::move(ring), std::move(planar)});
    }
    return rings;
}

// The rings grouped into polygons: those with an area by their nesting, every other one a
// polygon of its own, all in the order of their exterior rings.
std::vector<NestedPolygon> GroupRings(const std::vector<PolygonRing>& rings) {
    // These two run in parallel: NestRings answers with indexes into areas, and areaRing turns
    // them back into indexes into rings. With areas in rings 0 and 2 and ring 1 on one line,
    // areaRing is {0, 2}, so a hole numbered 1 becomes ring 2.
    std::vector<PlanarPath> areas;
    std::vector<std::size_t> areaRing;
    std::vector<NestedPolygon> polygons;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        // What FiniteVertices returns serves the grouping alone; the writer goes back to the ring
        // itself and writes its vertices from there.
        PlanarPath finite = FiniteVertices(rings[i].planar);
        if (FormOf(finite) == RingForm::Area) {
            areas.push_back(Closed(std::move(finite)));
            areaRing.push_back(i);
        } else {
            polygons.push_back({i, {}});
        }
    }
    const std::optional<std::vector<NestedPolygon>> nested = NestRings(areas);
    // Without a nesting, holes cannot be told from exteriors, so no text is given at all.
    if (!nested) RaiseRuntimeError(OutOfMemory);
    for (NestedPolygon polygon : *nested) {
        polygon.exterior = areaRing[polygon.exterior];
        for (std::size_t& hole : polygon.holes) hole = areaRing[hole];
        polygons.push_back(std::move(polygon));
    }
    // Rings without an area were added ahead of the nested ones, so the order of the exteriors has
    // to be restored.
    std::sort(polygons.begin(), polygons.end(),
              [](const NestedPolygon& a, const NestedPolygon& b) { return a.exterior < b.exterior; });
    return polygons;
}

// A line's vertices in order; a line of one vertex has it twice, since GEOS reads no text with
// a line string of one position.
std::vector<Long> LinePositions(Long count) {
    std::vector<Long> positions(static_cast<std::size_t>(count));
    std::iota(positions.begin(), positions.end(), Long{0});
    if (count == 1) positions.push_back(0);
    return positions;
}

// A ring's vertices in order, ending on its first where they do not. A ring takes at least four
// positions in well-known text, and GEOS reads no text with a ring of one or two, so a shorter
// one repeats the vertex before its closing one up to four: every vertex stays, and the ring
// stays as it is, without an area.
std::vector<Long> RingPositions(IPointCollection& ring) {
    const Long count = ring.PointCount();
    // Two vertices give {0, 1}, closed {0, 1, 0}, filled up {0, 1, 1, 0}. One vertex comes back as
    // {0, 0}, which already ends on its first, and fills up to {0, 0, 0, 0}.
    std::vector<Long> positions = LinePositions(count);
    // Must come before the first and last points are fetched, as an empty ring has neither.
    if (count == 0) return positions;
    const Ref<IPoint> first = ring.Point(0);
    const Ref<IPoint> last = ring.Point(count - 1);
    // Compares X and Y alone, so an end that differs from the start only in Z or M counts as
    // closed.
    if (!SamePlanarPosition({first->X(), first->Y()}, {last->X(), last->Y()})) positions.push_back(0);
    while (positions.size() < 4) positions.insert(positions.end() - 1, positions[positions.size() - 2]);
    return positions;
}

// Writes one polygon's body, the exterior first and then its holes, as ((...), (...)). The tag and
// the space before it are left to the caller.
void PolygonRings(WktWriter& writer, const std::vector<PolygonRing>& rings, const NestedPolygon& polygon) {
    const auto write = [&](std::size_t index) { writer.Path(*rings[index].ring, RingPositions(*rings[index].ring)); };
    writer.Append("(");
    write(polygon.exterior);
    for (const std::size_t hole : polygon.holes) {
        writer.Append(", ");
        write(hole);
    }
    writer.Append(")");
}

Text PolygonWkt(IPolygon& polygon) {
    const std::vector<PolygonRing> rings = RingsWithVertices(polygon);
    const std::vector<NestedPolygon> polygons = GroupRings(rings);
    WktWriter writer(polygon);
    // No polygons at all takes the singular tag too.
    writer.Tag(polygons.size() > 1 ? "MULTIPOLYGON" : "POLYGON");
    if (polygons.empty()) {
        writer.Empty();
        return writer.Result();
    }
    writer.Append(" ");
    if (polygons.size() == 1) {
        PolygonRings(writer, rings, polygons.front());
        return writer.Result();
    }
    // The list of polygons needs one more pair of parentheses: MULTIPOLYGON (((...)), ((...))).
    writer.Append("(");
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        if (i > 0) writer.Append(", ");
        PolygonRings(writer, rings, polygons[i]);
    }
    writer.Append(")");
    return writer.Result();
}

// Callers pass the same object twice: as the shape for its Z and M awareness, as the path for its
// vertices. The positions alone decide what is written, and may repeat a vertex.
Text PathWkt(IGeometry& shape, IPointCollection& path, const char* tag, const std::vector<Long>& positions) {
    WktWriter writer(shape);
    writer.Tag(tag);
    if (positions.empty()) {
        writer.Empty();
    } else {
        writer.Append(" ");
        writer.Path(path, positions);
    }
    return writer.Result();
}

// Owns a GEOS text reader of the thread's context.
struct ReaderDeleter {
    // Uses the context of the thread it runs on, so a reader must be destroyed on the thread that
    // created it.
    void operator()(GEOSWKTReader* reader) const { GEOSWKTReader_destroy_r(GeosThreadContext(), reader); }
};

}  // namespace

Text GeometryToWkt(const Ref<IGeometry>& shape) {
    if (!shape) return {};
    if (const Ref<IPoint> point = query<IPoint>(shape)) {
        WktWriter writer(*point);
        writer.Tag("POINT");
        if (point->IsEmpty()) {
            writer.Empty();
        } else {
            writer.Append(" (");
            writer.Vertex(*point);
            writer.Append(")");
        }
        return writer.Result();
    }
    if (const Ref<IPolyline> line = query<IPolyline>(shape)) {
        return PathWkt(*line, *line, "LINESTRING", LinePositions(line->PointCount()));
    }
    if (const Ref<IRing> ring = query<IRing>(shape)) return PathWkt(*ring, *ring, "LINEARRING", RingPositions(*ring));
    if (const Ref<IPolygon> polygon = query<IPolygon>(shape)) return PolygonWkt(*polygon);
    if (const Ref<IEnvelope> envelope = query<IEnvelope>(shape)) {
        if (envelope->IsEmpty()) return "POLYGON EMPTY";
        WktWriter writer(*envelope);
        // The tag is written without Z or M, whatever the envelope is aware of, since Corners
        // writes X and Y alone.
        writer.Append("POLYGON ");
        writer.Corners(*envelope);
        return writer.Result();
    }
    return {};
}

WktReading ReadWkt(std::string_view wkt) {
    WktReading reading;
    const std::unique_ptr<GEOSWKTReader, ReaderDeleter> reader(GEOSWKTReader_create_r(GeosThreadContext()));
    // A missing reader leaves the reason empty, while a text that GEOS cannot read gives "not
    // read".
    if (!reader) return reading;
    // GEOS takes a NUL-terminated string, which a view need not be.
    const Text text(wkt);
    const GeosGeometry shape(GEOSWKTReader_read_r(GeosThreadContext(), reader.get(), text.c_str()));
    if (!shape) {
        reading.reason = "not read";
        return reading;
    }
    reading.read = true;
    // GEOS answers 1 for valid, 0 for invalid and 2 for an exception, so a check that fails counts
    // as invalid.
    reading.valid = GEOSisValid_r(GeosThreadContext(), shape.get()) == 1;
    // GEOS gives a text for a valid shape too, so a filled reason does not mean an invalid one.
    if (char* reason = GEOSisValidReason_r(GeosThreadContext(), shape.get())) {
        reading.reason = reason;
        // The text is GEOS's own allocation; reading.reason holds a copy by now.
        GEOSFree_r(GeosThreadContext(), reason);
    }
    GEOSArea_r(GeosThreadContext(), shape.get(), &reading.area);
    return reading;
}

}  // namespace tesl
