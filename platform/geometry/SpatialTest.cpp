#include <tessaline/platform/geometry/SpatialTest.h>

#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include <tessaline/platform/geometry/PlanarRing.h>

namespace tesl {

namespace {

// GEOS is called through its reentrant functions with one context per thread; its messages
// are dropped, since every failure already answers false.
class GeosContext {
public:
    GeosContext() : handle_(GEOS_init_r()) {
        GEOSContext_setErrorMessageHandler_r(handle_, Ignore, nullptr);
        GEOSContext_setNoticeMessageHandler_r(handle_, Ignore, nullptr);
    }
    ~GeosContext() { GEOS_finish_r(handle_); }
    GeosContext(const GeosContext&) = delete;
    GeosContext& operator=(const GeosContext&) = delete;

    GEOSContextHandle_t Handle() const { return handle_; }

private:
    static void Ignore(const char*, void*) {}

    GEOSContextHandle_t handle_;
};

GEOSContextHandle_t ThreadContext() {
    thread_local GeosContext context;
    return context.Handle();
}

// Owns one GEOS geometry of the thread's context.
struct GeometryDeleter {
    void operator()(GEOSGeometry* geometry) const { GEOSGeom_destroy_r(ThreadContext(), geometry); }
};
using Geometry = std::unique_ptr<GEOSGeometry, GeometryDeleter>;

// Collections take over their members; a failure leaves them with the caller to release.
std::vector<GEOSGeometry*> Release(std::vector<Geometry>& owned) {
    std::vector<GEOSGeometry*> raw;
    raw.reserve(owned.size());
    for (Geometry& geometry : owned) raw.push_back(geometry.release());
    return raw;
}

Geometry Collect(int type, std::vector<Geometry> members) {
    if (members.size() == 1) return std::move(members.front());
    std::vector<GEOSGeometry*> raw = Release(members);
    GEOSGeometry* collection =
        GEOSGeom_createCollection_r(ThreadContext(), type, raw.data(), static_cast<unsigned>(raw.size()));
    if (!collection) {
        for (GEOSGeometry* member : raw) GEOSGeom_destroy_r(ThreadContext(), member);
    }
    return Geometry(collection);
}

GEOSCoordSequence* Sequence(const PlanarPath& path) {
    std::vector<double> xy;
    xy.reserve(path.size() * 2);
    for (const PlanarPoint& point : path) {
        xy.push_back(point.x);
        xy.push_back(point.y);
    }
    return GEOSCoordSeq_copyFromBuffer_r(ThreadContext(), xy.data(), static_cast<unsigned>(path.size()), 0, 0);
}

Geometry MakePoint(PlanarPoint point) {
    return Geometry(GEOSGeom_createPointFromXY_r(ThreadContext(), point.x, point.y));
}

Geometry MakeLine(const PlanarPath& path) {
    GEOSCoordSequence* sequence = Sequence(path);
    return Geometry(sequence ? GEOSGeom_createLineString_r(ThreadContext(), sequence) : nullptr);
}

Geometry MakeLinearRing(const PlanarPath& closedRing) {
    GEOSCoordSequence* sequence = Sequence(closedRing);
    return Geometry(sequence ? GEOSGeom_createLinearRing_r(ThreadContext(), sequence) : nullptr);
}

PlanarPath FinitePart(const std::vector<PlanarPoint>& part) {
    PlanarPath finite;
    finite.reserve(part.size());
    std::copy_if(part.begin(), part.end(), std::back_inserter(finite),
                 [](PlanarPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); });
    return finite;
}

// A line, or the point it collapses to.
Geometry MakePath(const PlanarPath& path) {
    switch (FormOf(path)) {
        case RingForm::Empty: return nullptr;
        case RingForm::Point: return MakePoint(path.front());
        default: return MakeLine(path);
    }
}

// The area rings grouped into polygons by nesting alone: a ring inside an odd number of the
// others is a hole of the innermost ring that holds it. Candidates are found through a
// spatial index, so rings far apart are never compared.
class RingNesting {
public:
    explicit RingNesting(std::vector<PlanarPath> rings) : rings_(std::move(rings)) {}

    Geometry Build() {
        std::vector<Geometry> linear;
        linear.reserve(rings_.size());
        for (const PlanarPath& ring : rings_) {
            linear.push_back(MakeLinearRing(ring));
            if (!linear.back()) return nullptr;
        }
        const std::optional<std::vector<std::size_t>> found = Parents(linear);
        if (!found) return nullptr;
        const std::vector<std::size_t>& parents = *found;
        std::vector<std::vector<Geometry>> holes(rings_.size());
        for (std::size_t i = 0; i < rings_.size(); ++i) {
            if (parents[i] != kShell) holes[parents[i]].push_back(std::move(linear[i]));
        }
        std::vector<Geometry> polygons;
        for (std::size_t i = 0; i < rings_.size(); ++i) {
            if (parents[i] != kShell) continue;
            std::vector<GEOSGeometry*> inner = Release(holes[i]);
            GEOSGeometry* shell = linear[i].release();
            GEOSGeometry* polygon = GEOSGeom_createPolygon_r(ThreadContext(), shell, inner.data(),
                                                             static_cast<unsigned>(inner.size()));
            if (!polygon) {
                GEOSGeom_destroy_r(ThreadContext(), shell);
                for (GEOSGeometry* hole : inner) GEOSGeom_destroy_r(ThreadContext(), hole);
                return nullptr;
            }
            polygons.emplace_back(polygon);
        }
        return Collect(GEOS_MULTIPOLYGON, std::move(polygons));
    }

private:
    static constexpr std::size_t kShell = static_cast<std::size_t>(-1);

    struct Bounds {
        Double xMin, yMin, xMax, yMax;
        bool Holds(const Bounds& other) const {
            return xMin <= other.xMin && yMin <= other.yMin && other.xMax <= xMax && other.yMax <= yMax;
        }
    };

    struct Query {
        const RingNesting* nesting;
        std::size_t ring;
        std::vector<std::size_t> holders;
    };

    static void AddHolder(void* item, void* user) {
        auto* query = static_cast<Query*>(user);
        const std::size_t candidate = *static_cast<const std::size_t*>(item);
        if (candidate != query->ring && query->nesting->Holds(candidate, query->ring)) {
            query->holders.push_back(candidate);
        }
    }

    bool Holds(std::size_t outer, std::size_t inner) const {
        return bounds_[outer].Holds(bounds_[inner]) && Inside(rings_[inner], rings_[outer]);
    }

    // Each ring's innermost holder when it is a hole, else kShell.
    std::optional<std::vector<std::size_t>> Parents(const std::vector<Geometry>& linear) {
        bounds_.clear();
        for (const PlanarPath& ring : rings_) {
            Bounds b{ring.front().x, ring.front().y, ring.front().x, ring.front().y};
            for (const PlanarPoint& p : ring) {
                b = {std::min(b.xMin, p.x), std::min(b.yMin, p.y), std::max(b.xMax, p.x), std::max(b.yMax, p.y)};
            }
            bounds_.push_back(b);
        }
        std::vector<std::size_t> items(rings_.size());
        for (std::size_t i = 0; i < items.size(); ++i) items[i] = i;

        constexpr std::size_t kNodeCapacity = 10;
        std::unique_ptr<GEOSSTRtree, void (*)(GEOSSTRtree*)> tree(
            GEOSSTRtree_create_r(ThreadContext(), kNodeCapacity),
            [](GEOSSTRtree* t) { GEOSSTRtree_destroy_r(ThreadContext(), t); });
        if (!tree) return std::nullopt;
        for (std::size_t i = 0; i < items.size(); ++i) {
            GEOSSTRtree_insert_r(ThreadContext(), tree.get(), linear[i].get(), &items[i]);
        }

        // Holders are found twice rather than kept, so memory stays linear however deep the nesting.
        std::vector<std::size_t> depth(rings_.size());
        for (std::size_t i = 0; i < rings_.size(); ++i) depth[i] = HoldersOf(tree.get(), linear[i].get(), i).size();
        std::vector<std::size_t> parents(rings_.size(), kShell);
        for (std::size_t i = 0; i < rings_.size(); ++i) {
            if (depth[i] % 2 == 0) continue;
            const std::vector<std::size_t> holders = HoldersOf(tree.get(), linear[i].get(), i);
            parents[i] = *std::max_element(holders.begin(), holders.end(),
                                           [&](std::size_t a, std::size_t b) { return depth[a] < depth[b]; });
        }
        return parents;
    }

    std::vector<std::size_t> HoldersOf(GEOSSTRtree* tree, const GEOSGeometry* ring, std::size_t index) const {
        Query query{this, index, {}};
        GEOSSTRtree_query_r(ThreadContext(), tree, ring, &RingNesting::AddHolder, &query);
        return std::move(query.holders);
    }

    std::vector<PlanarPath> rings_;
    std::vector<Bounds> bounds_;
};

// An area's rings: those with an area form polygons; without any, the rings are tested as the
// lines they are, and without lines as their points. Parts of a lower dimension than the
// highest present have no area and take no part.
Geometry MakeArea(const std::vector<std::vector<PlanarPoint>>& parts) {
    std::vector<PlanarPath> areas;
    std::vector<Geometry> lines;
    std::vector<Geometry> points;
    for (const auto& part : parts) {
        PlanarPath ring = FinitePart(part);
        switch (FormOf(ring)) {
            case RingForm::Empty: break;
            case RingForm::Point: points.push_back(MakePoint(ring.front())); break;
            case RingForm::Line: lines.push_back(MakeLine(LineEnds(ring))); break;
            case RingForm::Area: areas.push_back(Closed(std::move(ring))); break;
        }
        if ((!points.empty() && !points.back()) || (!lines.empty() && !lines.back())) return nullptr;
    }
    if (!areas.empty()) return RingNesting(std::move(areas)).Build();
    if (!lines.empty()) return Collect(GEOS_MULTILINESTRING, std::move(lines));
    if (!points.empty()) return Collect(GEOS_MULTIPOINT, std::move(points));
    return nullptr;
}

Geometry MakeGeometry(const PlanarShape& shape) {
    switch (shape.kind) {
        case PlanarShape::Kind::Point: {
            if (shape.parts.empty()) return nullptr;
            const PlanarPath finite = FinitePart(shape.parts.front());
            return finite.empty() ? nullptr : MakePoint(finite.front());
        }
        case PlanarShape::Kind::Line: return shape.parts.empty() ? nullptr : MakePath(FinitePart(shape.parts.front()));
        case PlanarShape::Kind::Area: return MakeArea(shape.parts);
    }
    return nullptr;
}

char Evaluate(SpatialTest test, const GEOSGeometry* a, const GEOSGeometry* b) {
    switch (test) {
        case SpatialTest::Within: return GEOSWithin_r(ThreadContext(), a, b);
        case SpatialTest::Contains: return GEOSContains_r(ThreadContext(), a, b);
        case SpatialTest::Crosses: return GEOSCrosses_r(ThreadContext(), a, b);
        case SpatialTest::Overlaps: return GEOSOverlaps_r(ThreadContext(), a, b);
    }
    return 0;
}

}  // namespace

bool SpatialTestHolds(SpatialTest test, const PlanarShape& a, const PlanarShape& b) noexcept {
    try {
        const Geometry first = MakeGeometry(a);
        if (!first || GEOSisEmpty_r(ThreadContext(), first.get()) != 0) return false;
        const Geometry second = MakeGeometry(b);
        if (!second || GEOSisEmpty_r(ThreadContext(), second.get()) != 0) return false;
        return Evaluate(test, first.get(), second.get()) == 1;
    } catch (...) {
        return false;
    }
}

}  // namespace tesl
