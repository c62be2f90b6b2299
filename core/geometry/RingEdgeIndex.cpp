#include <tessaline/core/geometry/RingEdgeIndex.h>

#include <algorithm>
#include <cmath>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {
namespace {

// Coordinates within these magnitudes keep every step of the segment test a normal double:
// nothing overflows, underflows or divides by zero, and each result is off by rounding alone.
const Double kSmallest = std::ldexp(1.0, -100);
const Double kLargest = std::ldexp(1.0, 100);

// Rounding moves a computed crossing by a few dozen units in the last place of the largest
// coordinate at most; an edge whose northing range stays farther than this from the point's
// northing can never be found crossing the ray.
const Double kMarginPerMagnitude = std::ldexp(1.0, -32);

bool Ordinary(Double value) {
    const Double size = std::fabs(value);
    return value == 0 || (size >= kSmallest && size <= kLargest);
}

}  // namespace

RingEdgeIndex::RingEdgeIndex() : validator_(GeometryValidator::Create()) {}

void RingEdgeIndex::Append(Double x, Double y) {
    if (xs_.empty() || x > maxX_) maxX_ = x;
    ordinary_ = ordinary_ && Ordinary(x) && Ordinary(y);
    magnitude_ = std::max({magnitude_, std::fabs(x), std::fabs(y)});
    xs_.push_back(x);
    ys_.push_back(y);
    if (ys_.size() >= 2) {
        const Double previous = ys_[ys_.size() - 2];
        AddEdge({std::min(previous, y), std::max(previous, y)});
    }
}

void RingEdgeIndex::AddEdge(Range range) {
    if (levels_.empty()) levels_.emplace_back();
    std::size_t at = levels_[0].size();
    for (std::size_t level = 0;; ++level, at /= 2) {
        std::vector<Range>& ranges = levels_[level];
        if (at == ranges.size()) {
            ranges.push_back(range);
        } else {
            ranges[at] = {std::min(ranges[at].low, range.low), std::max(ranges[at].high, range.high)};
        }
        if (ranges.size() == 1) return;
        if (level + 1 == levels_.size()) {
            // The level has just grown to two nodes: a new top over both.
            const Range top{std::min(ranges[0].low, ranges[1].low), std::max(ranges[0].high, ranges[1].high)};
            levels_.push_back({top});
            return;
        }
    }
}

Boolean RingEdgeIndex::Contains(Double x, Double y) const {
    const std::size_t n = xs_.size();
    // Outside the ordinary magnitudes the segment test may fail or err where no northing margin
    // can tell: every edge is tested then.
    if (!ordinary_ || !Ordinary(x) || !Ordinary(y)) {
        return validator_->IsPointInPolygon(x, y, static_cast<Long>(n), xs_, ys_);
    }
    if (n == 0) return false;
    const Double rayEndX = maxX_ + GeometryValidator::kRayOverhang;
    const Double margin = std::max({magnitude_, std::fabs(x), std::fabs(y), std::fabs(rayEndX)}) * kMarginPerMagnitude;

    Long crossings = 0;
    if (!levels_.empty()) {
        CountNode(levels_.size() - 1, 0, {y - margin, y + margin}, x, y, rayEndX, crossings);
    }
    CountCrossing(n - 1, 0, x, y, rayEndX, crossings);
    return crossings % 2 == 1;
}

void RingEdgeIndex::CountNode(std::size_t level, std::size_t at, Range window, Double x, Double y, Double rayEndX,
                              Long& crossings) const {
    const Range& range = levels_[level][at];
    if (range.high < window.low || range.low > window.high) return;
    if (level == 0) {
        CountCrossing(at, at + 1, x, y, rayEndX, crossings);
        return;
    }
    const std::size_t below = 2 * at;
    CountNode(level - 1, below, window, x, y, rayEndX, crossings);
    if (below + 1 < levels_[level - 1].size()) CountNode(level - 1, below + 1, window, x, y, rayEndX, crossings);
}

void RingEdgeIndex::CountCrossing(std::size_t from, std::size_t to, Double x, Double y, Double rayEndX,
                                  Long& crossings) const {
    Double crossX = 0;
    Double crossY = 0;
    if (!validator_->DoLinesIntersect(xs_[from], ys_[from], xs_[to], ys_[to], x, y, rayEndX, y, crossX, crossY)) return;
    if (crossings == GeometryValidator::kMaxCrossings) RaiseRuntimeError(Overflow);
    ++crossings;
}

}  // namespace tesl
