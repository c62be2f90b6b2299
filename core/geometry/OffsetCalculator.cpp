#include <tessaline/core/geometry/OffsetCalculator.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include <tessaline/core/geometry/OffsetGuids.h>
#include <tessaline/core/geometry/PlaneHelpers.h>
#include <tessaline/core/model/ITraversePoint.h>
#include <tessaline/core/model/ITraversePointIterator.h>
#include <tessaline/platform/automation/CheckedDouble.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/automation/Guid.h>

namespace tesl {
namespace {

const ClassRegistration offsetRegistration({
    "Tesl.OffsetCalculator",
    Guid::Parse(guids::CLSID_OffsetCalculator),
    true,
    [] { return Ref<IObject>(OffsetCalculator::Create()); },
});

constexpr int kResultDecimals = 3;

// Where two lines cross: t along the baseline segment (0 at its start, 1 at its end), s along
// the range line (0 at its start, 1 at its stop).
struct SegmentCrossing {
    Double t;
    Double s;
};

// The crossing of the baseline segment p1-p2, both ends included, with the infinite line
// through q1 and q2; nothing for parallel lines or a crossing off the segment. A crossing is
// told by its presence, never by a marker value of t.
std::optional<SegmentCrossing> SegmentIntersection(PlanePoint p1, PlanePoint p2, PlanePoint q1, PlanePoint q2) {
    const CheckedDouble p1x = p1.x, p1y = p1.y, p2x = p2.x, p2y = p2.y;
    const CheckedDouble q1x = q1.x, q1y = q1.y, q2x = q2.x, q2y = q2.y;
    const CheckedDouble det = (q1y - q2y) * (p2x - p1x) - (p2y - p1y) * (q1x - q2x);
    if (det.value() == 0.0) return std::nullopt;
    const Double t = (((q1y - q2y) * (q1x - p1x) - (q1y - p1y) * (q1x - q2x)) / det).value();
    const Double s = (((p2x - p1x) * (q1y - p1y) - (p2y - p1y) * (q1x - p1x)) / det).value();
    if (t < 0.0 || t > 1.0) return std::nullopt;
    return SegmentCrossing{t, s};
}

// Whether the order in which points at one distance are tried can change the crossing found:
// two of them give different crossings, or one fails, which the sort's order might never
// reach. Otherwise any order finds the same crossing, or none.
template <class CrossingNextTo>
bool OrderDecides(const std::vector<Long>& ids, const CrossingNextTo& crossingNextTo) {
    std::optional<std::uint64_t> found;
    for (const Long id : ids) {
        std::optional<SegmentCrossing> crossing;
        try {
            crossing = crossingNextTo(id);
        } catch (...) {
            return true;
        }
        if (!crossing) continue;
        // The results follow from s alone; compared bit for bit, so that a zero's sign counts.
        const auto s = std::bit_cast<std::uint64_t>(crossing->s);
        if (found && *found != s) return true;
        found = s;
    }
    return false;
}

PlanePoint BaselinePoint(const Ref<ITraversePointIterator>& points, Long index) {
    const Ref<ITraversePoint> point = points->GetItem(index);
    return {point->Easting(), point->Northing()};
}

}  // namespace

Ref<OffsetCalculator> OffsetCalculator::Create() { return MakeRef<OffsetCalculator>(); }

void OffsetCalculator::put_Baseline(const Ref<ITraverse>& value) {
    baseline_ = value;
    if (!baseline_) return;
    locator_.LoadBaseline(baseline_);
}

Ref<ITraverse> OffsetCalculator::Baseline() {
    Calculate();
    return baseline_;
}

void OffsetCalculator::put_CrossSection(const Ref<ICrossSection>& value) {
    crossSection_ = value;
    Calculate();
}

Ref<ICrossSection> OffsetCalculator::CrossSection() {
    Calculate();
    return crossSection_;
}

void OffsetCalculator::SetNoCrossing() {
    intersectX_ = UndefinedValue;
    intersectY_ = UndefinedValue;
    distance_ = UndefinedValue;
}

void OffsetCalculator::Calculate() {
    if (!baseline_ || !crossSection_) return;

    const PlanePoint start{crossSection_->StartX(), crossSection_->StartY()};
    const PlanePoint stop{crossSection_->StopX(), crossSection_->StopY()};
    if (start.x == stop.x && start.y == stop.y) {
        SetNoCrossing();
        return;
    }

    const Ref<ITraversePointIterator> points = baseline_->TraversePoints();
    const Long n = points->Size();
    if (n < 2) {
        SetNoCrossing();
        return;
    }

    const PlanePoint mid{((CheckedDouble(start.x) + stop.x) / 2.0).value(),
                         ((CheckedDouble(start.y) + stop.y) / 2.0).value()};
    const auto segment = [&](Long from) {
        const PlanePoint first = BaselinePoint(points, from);
        const PlanePoint second = BaselinePoint(points, from + 1);
        return SegmentIntersection(first, second, start, stop);
    };
    // An end point has one segment, an interior point the one before it and then the one
    // after it.
    const auto crossingNextTo = [&](Long id) {
        if (id == 0) return segment(0);
        if (id == n - 1) return segment(n - 2);
        const std::optional<SegmentCrossing> before = segment(id - 1);
        return before ? before : segment(id);
    };

    // Every baseline point is tried, nearest to the range line's midpoint first, until one
    // gives a crossing. The points come a distance at a time: the first crossing usually lies
    // next to the nearest, and points at one distance need the order of the sort of them all
    // only when it decides the crossing found.
    std::optional<SegmentCrossing> crossing;
    NearestFirst nearest = locator_.Nearest(mid.x, mid.y, n);
    for (Long tried = 0; tried < n && !crossing;) {
        NearestFirst::Ties ties = nearest.NextTies();
        tried += static_cast<Long>(ties.ids.size());
        if (!ties.ordered && OrderDecides(ties.ids, crossingNextTo)) nearest.Order(ties);
        for (const Long id : ties.ids) {
            crossing = crossingNextTo(id);
            if (crossing) break;
        }
    }
    if (!crossing) {
        SetNoCrossing();
        return;
    }

    const Double s = crossing->s;
    const PlanePoint crossingPoint = PointOnLine(start, stop, s);
    intersectX_ = RoundDecimals(crossingPoint.x, kResultDecimals);
    intersectY_ = RoundDecimals(crossingPoint.y, kResultDecimals);
    const Double d = RoundDecimals(PointDistance(start.x, start.y, intersectX_, intersectY_), kResultDecimals);
    distance_ = s > 0.0 ? d : -d;
}

}  // namespace tesl
