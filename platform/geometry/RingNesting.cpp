/*
 * Sorts rings into exterior rings and holes by counting, for each ring, how many others hold it.
 * NestRings gives the rings to a short-lived Nesting, whose Holders puts their bounds into a GEOS
 * tree, queries it for every ring's depth, and queries again for the innermost holder of rings at
 * odd depth. A tree hit means only that envelopes meet, so the bounds and then Inside confirm it.
 * Rings are known throughout by their position in the caller's list, and each must have at least
 * one point.
 */
#include <tessaline/platform/geometry/RingNesting.h>

#include <algorithm>
#include <memory>

#include <tessaline/platform/geometry/GeosContext.h>

namespace tesl {
namespace {

// Also marks "no polygon" in NestRings; as the largest std::size_t it cannot be a ring's index.
constexpr std::size_t kExterior = static_cast<std::size_t>(-1);

struct Bounds {
    Double xMin, yMin, xMax, yMax;
    // Shared edges count as held: an x range of 0 to 10 holds one of 0 to 5.
    bool Holds(const Bounds& other) const {
        return xMin <= other.xMin && yMin <= other.yMin && other.xMax <= xMax && other.yMax <= yMax;
    }
};

Bounds BoundsOf(const PlanarPath& ring) {
    // Starts from the first point, so the ring must not be empty.
    Bounds b{ring.front().x, ring.front().y, ring.front().x, ring.front().y};
    for (const PlanarPoint& p : ring) {
        b = {std::min(b.xMin, p.x), std::min(b.yMin, p.y), std::max(b.xMax, p.x), std::max(b.yMax, p.y)};
    }
    return b;
}

// The diagonal of a ring's bounds: the index needs only its envelope.
GeosGeometry Diagonal(const Bounds& b) {
    GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(GeosThreadContext(), 2, 2);
    if (!sequence) return nullptr;
    GEOSCoordSeq_setXY_r(GeosThreadContext(), sequence, 0, b.xMin, b.yMin);
    GEOSCoordSeq_setXY_r(GeosThreadContext(), sequence, 1, b.xMax, b.yMax);
    // The line string takes over the sequence, so it is not destroyed here.
    return GeosGeometry(GEOSGeom_createLineString_r(GeosThreadContext(), sequence));
}

// Refers to the caller's rings without copying them, so they must outlive it. bounds_ and
// diagonals_ match rings_ index for index, and must be filled before HoldersOf runs.
class Nesting {
public:
    explicit Nesting(const std::vector<PlanarPath>& rings) : rings_(rings) {}

    // Each ring's innermost holder when it is a hole, else kExterior.
    std::optional<std::vector<std::size_t>> Holders() {
        for (const PlanarPath& ring : rings_) {
            bounds_.push_back(BoundsOf(ring));
            diagonals_.push_back(Diagonal(bounds_.back()));
            if (!diagonals_.back()) return std::nullopt;
        }
        // The tree keeps the addresses of these elements, so the vector must not be resized after
        // the inserts; declared before the tree, it also outlives it.
        std::vector<std::size_t> items(rings_.size());
        for (std::size_t i = 0; i < items.size(); ++i) items[i] = i;

        constexpr std::size_t kNodeCapacity = 10;
        std::unique_ptr<GEOSSTRtree, void (*)(GEOSSTRtree*)> tree(
            GEOSSTRtree_create_r(GeosThreadContext(), kNodeCapacity),
            [](GEOSSTRtree* t) { GEOSSTRtree_destroy_r(GeosThreadContext(), t); });
        if (!tree) return std::nullopt;
        for (std::size_t i = 0; i < items.size(); ++i) {
            GEOSSTRtree_insert_r(GeosThreadContext(), tree.get(), diagonals_[i].get(), &items[i]);
        }

        // Holders are found twice rather than kept, so memory stays linear however deep the nesting.
        std::vector<std::size_t> depth(rings_.size());
        // All depths must be known before the next loop, which compares the depths of other rings.
        for (std::size_t i = 0; i < rings_.size(); ++i) depth[i] = HoldersOf(tree.get(), i).size();
        std::vector<std::size_t> holders(rings_.size(), kExterior);
        for (std::size_t i = 0; i < rings_.size(); ++i) {
            if (depth[i] % 2 == 0) continue;
            // Never empty, as an odd depth means at least one holder. With rings 0 to 3 each
            // inside the one before, ring 3 is held at depths 0, 1 and 2, so its holder is ring 2;
            // ring 2, at depth 2, stays exterior.
            const std::vector<std::size_t> found = HoldersOf(tree.get(), i);
            holders[i] = *std::max_element(found.begin(), found.end(),
                                           [&](std::size_t a, std::size_t b) { return depth[a] < depth[b]; });
        }
        return holders;
    }

private:
    struct Query {
        const Nesting* nesting;
        std::size_t ring;
        std::vector<std::size_t> holders;
    };

    static void AddHolder(void* item, void* user) {
        auto* query = static_cast<Query*>(user);
        const std::size_t candidate = *static_cast<const std::size_t*>(item);
        // A ring's own diagonal answers its query too, and must not count as a holder.
        if (candidate != query->ring && query->nesting->Holds(candidate, query->ring)) {
            query->holders.push_back(candidate);
        }
    }

    bool Holds(std::size_t outer, std::size_t inner) const {
        // The cheap comparison of bounds comes first and spares Inside most hopeless candidates.
        return bounds_[outer].Holds(bounds_[inner]) && Inside(rings_[inner], rings_[outer]);
    }

    std::vector<std::size_t> HoldersOf(GEOSSTRtree* tree, std::size_t index) const {
        Query query{this, index, {}};
        GEOSSTRtree_query_r(GeosThreadContext(), tree, diagonals_[index].get(), &Nesting::AddHolder, &query);
        // A member of a local object is not moved implicitly; without the move the list would be
        // copied.
        return std::move(query.holders);
    }

    const std::vector<PlanarPath>& rings_;
    std::vector<Bounds> bounds_;
    std::vector<GeosGeometry> diagonals_;
};

}  // namespace

std::optional<std::vector<NestedPolygon>> NestRings(const std::vector<PlanarPath>& closedRings) {
    const std::optional<std::vector<std::size_t>> holders = Nesting(closedRings).Holders();
    if (!holders) return std::nullopt;
    // Only rings that cross can make a hole the innermost holder of another; that one is
    // then an exterior ring of its own rather than lost.
    const auto isHole = [&](std::size_t i) {
        const std::size_t holder = (*holders)[i];
        return holder != kExterior && (*holders)[holder] == kExterior;
    };
    std::vector<NestedPolygon> polygons;
    // Where each exterior ring's polygon stands in the result.
    std::vector<std::size_t> polygonOf(closedRings.size(), kExterior);
    // Exterior rings get their polygons first, because a hole may precede its holder in the list:
    // a small ring 0 inside a big ring 1 gives one polygon with exterior 1 and hole 0.
    for (std::size_t i = 0; i < closedRings.size(); ++i) {
        if (isHole(i)) continue;
        polygonOf[i] = polygons.size();
        polygons.push_back({i, {}});
    }
    for (std::size_t i = 0; i < closedRings.size(); ++i) {
        // isHole has checked that the holder is exterior, so its polygonOf entry is set.
        if (isHole(i)) polygons[polygonOf[(*holders)[i]]].holes.push_back(i);
    }
    return polygons;
}

}  // namespace tesl
