#include <tessaline/core/geometry/CardinalSpline.h>

#include <cstddef>

#include <tessaline/core/geometry/CalculatorGuids.h>
#include <tessaline/platform/automation/CheckedMath.h>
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
        if (!(t(i) <= tEval && tEval <= t(i + 1) && t(i) != t(i + 1))) continue;
        const Double s = CheckedDiv(CheckedSub(tEval, t(i)), CheckedSub(t(i + 1), t(i)));
        const Double s2 = CheckedMul(s, s);
        const Double s3 = CheckedMul(s2, s);
        const Double h0 = CheckedAdd(CheckedSub(CheckedMul(2.0, s3), CheckedMul(3.0, s2)), 1.0);
        const Double h1 = CheckedAdd(CheckedSub(s3, CheckedMul(2.0, s2)), s);
        const Double h2 = CheckedAdd(CheckedMul(-2.0, s3), CheckedMul(3.0, s2));
        const Double h3 = CheckedSub(s3, s2);
        // Neighbour values are read only where they exist: the outer ends have zero tangents.
        const Double scale = CheckedMul(CheckedSub(1.0, tension_), 0.5);
        const Double m0 = i == 0 ? 0.0 : CheckedMul(scale, CheckedSub(p(i + 1), p(i - 1)));
        const Double m1 = i + 1 == last ? 0.0 : CheckedMul(scale, CheckedSub(p(i + 2), p(i)));
        return CheckedAdd(CheckedAdd(CheckedAdd(CheckedMul(h0, p(i)), CheckedMul(h1, m0)), CheckedMul(h2, p(i + 1))),
                          CheckedMul(h3, m1));
    }
    return 0.0;
}

}  // namespace tesl
