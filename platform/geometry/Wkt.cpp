#include <tessaline/platform/geometry/Wkt.h>

#include <charconv>
#include <cmath>

#include <tessaline/platform/geometry/IEnvelope.h>
#include <tessaline/platform/geometry/IPoint.h>
#include <tessaline/platform/geometry/IPolygon.h>
#include <tessaline/platform/geometry/IPolyline.h>
#include <tessaline/platform/geometry/IRing.h>

namespace tesl {

namespace {

class WktWriter {
public:
    WktWriter(IGeometry& shape) : z_(shape.ZAware()), m_(shape.MAware()) {}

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

    void Path(IPointCollection& path) {
        const Long count = path.PointCount();
        text_ += '(';
        for (Long i = 0; i < count; ++i) {
            if (i > 0) text_ += ", ";
            Vertex(*path.Point(i));
        }
        text_ += ')';
    }

    void Corners(IEnvelope& envelope) {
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
    Text Result() { return std::move(text_); }

private:
    void Number(Double value) {
        if (std::isnan(value)) {
            text_ += "NaN";
            return;
        }
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        text_.append(buffer, result.ptr);
    }

    bool z_;
    bool m_;
    Text text_;
};

Text PolygonWkt(IPolygon& polygon) {
    WktWriter writer(polygon);
    writer.Tag("POLYGON");
    bool first = true;
    const Long count = polygon.RingCount();
    for (Long i = 0; i < count; ++i) {
        const Ref<IRing> ring = polygon.Ring(i);
        if (ring->PointCount() == 0) continue;
        writer.Append(first ? " (" : ", ");
        first = false;
        writer.Path(*ring);
    }
    if (first) {
        writer.Empty();
    } else {
        writer.Append(")");
    }
    return writer.Result();
}

Text PathWkt(IGeometry& shape, IPointCollection& path, const char* tag) {
    WktWriter writer(shape);
    writer.Tag(tag);
    if (path.PointCount() == 0) {
        writer.Empty();
    } else {
        writer.Append(" ");
        writer.Path(path);
    }
    return writer.Result();
}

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
    if (const Ref<IPolyline> line = query<IPolyline>(shape)) return PathWkt(*line, *line, "LINESTRING");
    if (const Ref<IRing> ring = query<IRing>(shape)) return PathWkt(*ring, *ring, "LINEARRING");
    if (const Ref<IPolygon> polygon = query<IPolygon>(shape)) return PolygonWkt(*polygon);
    if (const Ref<IEnvelope> envelope = query<IEnvelope>(shape)) {
        if (envelope->IsEmpty()) return "POLYGON EMPTY";
        WktWriter writer(*envelope);
        writer.Append("POLYGON ");
        writer.Corners(*envelope);
        return writer.Result();
    }
    return {};
}

}  // namespace tesl
