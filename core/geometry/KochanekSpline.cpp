#include <tessaline/core/geometry/KochanekSpline.h>

#include <cstddef>

#include <tessaline/core/geometry/CalculatorGuids.h>
#include <tessaline/platform/automation/CheckedMath.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/Guid.h>

namespace tesl {
namespace {

const ClassRegistration registration({
    "Tesl.KochanekSpline",
    Guid::Parse(guids::CLSID_KochanekSpline),
    true,
    [] { return Ref<IObject>(KochanekSpline::Create()); },
});

}  // namespace

Ref<KochanekSpline> KochanekSpline::Create() { return MakeRef<KochanekSpline>(); }

void KochanekSpline::AddPoint(const Double& t, const Double& Value) {
    points_.push_back({t, Value});
    tableCurrent_ = false;
}

void KochanekSpline::Compute(SplineTable& coeffArray) {
    // The sort of an empty array fails in the same way as an index below the array.
    if (points_.empty()) RaiseRuntimeError(SubscriptOutOfRange);
    const Long last = static_cast<Long>(points_.size()) - 1;
    SortByKey(points_, 0);
    const auto t = [&](Long i) { return points_[static_cast<std::size_t>(i)].Key; };
    const auto p = [&](Long i) { return points_[static_cast<std::size_t>(i)].Item; };

    const Double scale = CheckedMul(0.5, CheckedSub(1.0, tension_));
    const Double outPrev = CheckedMul(CheckedAdd(1.0, bias_), CheckedAdd(1.0, continuity_));
    const Double outNext = CheckedMul(CheckedSub(1.0, bias_), CheckedSub(1.0, continuity_));
    const Double inPrev = CheckedMul(CheckedAdd(1.0, bias_), CheckedSub(1.0, continuity_));
    const Double inNext = CheckedMul(CheckedSub(1.0, bias_), CheckedAdd(1.0, continuity_));

    for (Long i = 1; i < last; ++i) {
        const Double d0 = CheckedSub(p(i), p(i - 1));
        const Double d1 = CheckedSub(p(i + 1), p(i));
        const Double dt0 = CheckedSub(t(i), t(i - 1));
        const Double dt1 = CheckedSub(t(i + 1), t(i));
        const Double spacing = CheckedAdd(dt0, dt1);
        const Double outgoing =
            CheckedMul(CheckedMul(scale, CheckedAdd(CheckedMul(outPrev, d0), CheckedMul(outNext, d1))),
                       CheckedDiv(CheckedMul(2.0, dt1), spacing));
        const Double incoming =
            CheckedMul(CheckedMul(scale, CheckedAdd(CheckedMul(inPrev, d0), CheckedMul(inNext, d1))),
                       CheckedDiv(CheckedMul(2.0, dt0), spacing));
        coeffArray.At(i, 0) = p(i);
        coeffArray.At(i, 1) = outgoing;
        coeffArray.At(i, 2) = incoming;
    }
    // Zero tangents leave the curve flat at its two ends.
    coeffArray.At(0, 0) = p(0);
    coeffArray.At(0, 1) = 0.0;
    coeffArray.At(0, 2) = 0.0;
    coeffArray.At(last, 0) = p(last);
    coeffArray.At(last, 1) = 0.0;
    coeffArray.At(last, 2) = 0.0;

    // Row i becomes c0..c3 of the segment from point i, in its local parameter 0..1. Column 2
    // of row i + 1 (the incoming tangent there) is read before the next step overwrites it.
    for (Long i = 0; i < last; ++i) {
        const Double m0 = coeffArray.At(i, 1);
        const Double m1 = coeffArray.At(i + 1, 2);
        coeffArray.At(i, 2) =
            CheckedSub(CheckedSub(CheckedMul(3.0, CheckedSub(p(i + 1), p(i))), CheckedMul(2.0, m0)), m1);
        coeffArray.At(i, 3) = CheckedAdd(CheckedAdd(CheckedMul(2.0, CheckedSub(p(i), p(i + 1))), m0), m1);
    }
}

Double KochanekSpline::Evaluate(Double tEval) {
    if (!tableCurrent_) {
        SplineTable table(static_cast<Long>(points_.size()), 4);
        Compute(table);
        table_ = std::move(table);
        tableCurrent_ = true;
    }
    const Long last = static_cast<Long>(points_.size()) - 1;
    const auto t = [&](Long i) { return points_[static_cast<std::size_t>(i)].Key; };

    if (tEval < t(0)) tEval = t(0);
    if (tEval > t(last)) tEval = t(last);
    for (Long i = 0; i < last; ++i) {
        if (t(i) <= tEval && tEval <= t(i + 1)) {
            const Double s = CheckedDiv(CheckedSub(tEval, t(i)), CheckedSub(t(i + 1), t(i)));
            const Double s2 = CheckedMul(s, s);
            const Double s3 = CheckedMul(s2, s);
            return CheckedAdd(CheckedAdd(CheckedAdd(CheckedMul(table_.At(i, 3), s3), CheckedMul(table_.At(i, 2), s2)),
                                         CheckedMul(table_.At(i, 1), s)),
                              table_.At(i, 0));
        }
    }
    return 0.0;
}

}  // namespace tesl
