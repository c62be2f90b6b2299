/*
 * Evaluates a cubic Hermite curve segment by segment, working out the tangents on the spot from
 * the neighbouring values and the tension. Each call sorts the stored points first, so they may be
 * added in any order, and a new tension shows in the next call. The class is also registered here
 * for creation by name or class identifier.
 */
#include <tessaline/core/geometry/CardinalSpline.h>

#include <cstddef>

#include <tessaline/core/geometry/CalculatorGuids.h>
#include <tessaline/platform/automation/CheckedDouble.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/Guid.h>

namespace tesl {
namespace {

const ClassRegistration registration({
    "Tesl.CardinalSpline",
    Guid::Parse(guids::CLSID_CardinalSpline),
    true,
    [] { return Ref<IObject>(CardinalSpline::Create()); },
});

}  // namespace

Ref<CardinalSpline> CardinalSpline::Create() { return MakeRef<CardinalSpline>(); }

Double CardinalSpline::Evaluate(Double tEval) {
    if (points_.empty()) RaiseRuntimeError(SubscriptOutOfRange);
    SortByKey(points_, 0);
    const Long last = static_cast<Long>(points_.size()) - 1;
    const auto t = [&](Long i) { return points_[static_cast<std::size_t>(i)].Key; };
    const auto p = [&](Long i) { return points_[static_cast<std::size_t>(i)].Item; };

    if (tEval <= t(0)) return p(0);
    if (tEval >= t(last)) return p(last);
    for (Long i = 0; i < last; ++i) {
        // Unequal ends rule out a division by zero where points share a t. At an inner control
        // point the earlier segment answers with s = 1, where only h2 is not 0.
        if (!(t(i) <= tEval && tEval <= t(i + 1) && t(i) != t(i + 1))) continue;
        const CheckedDouble s = (CheckedDouble(tEval) - t(i)) / (CheckedDouble(t(i + 1)) - t(i));
        const CheckedDouble s2 = s * s;
        const CheckedDouble s3 = s2 * s;
        const CheckedDouble h0 = 2.0 * s3 - 3.0 * s2 + 1.0;
        const CheckedDouble h1 = s3 - 2.0 * s2 + s;
        const CheckedDouble h2 = -2.0 * s3 + 3.0 * s2;
        const CheckedDouble h3 = s3 - s2;
        // Neighbour values are read only where they exist: the outer ends have zero tangents.
        const CheckedDouble scale = (1.0 - CheckedDouble(tension_)) * 0.5;
        // With tension 0 and values 1, 4, 7, the tangent at the middle point is 0.5 * (7 - 1) = 3.
        const CheckedDouble m0 = i == 0 ? 0.0 : scale * (CheckedDouble(p(i + 1)) - p(i - 1));
        const CheckedDouble m1 = i + 1 == last ? 0.0 : scale * (CheckedDouble(p(i + 2)) - p(i));
        return (h0 * p(i) + h1 * m0 + h2 * p(i + 1) + h3 * m1).value();
    }
    // A NaN tEval ends here, as it fails each range comparison above.
    return 0.0;
}

}  // namespace tesl
