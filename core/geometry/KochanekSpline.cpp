/*
 * Evaluates a curve through control points from a cached table of cubic coefficients. AddPoint
 * marks the table stale, the next Evaluate has Compute fill a new one, and later calls only look
 * up their segment. Compute makes two passes over one array, first writing tangents and then
 * turning them into coefficients in place. It also sorts the points, and Evaluate relies on that
 * order matching the table's rows.
 */
#include <tessaline/core/geometry/KochanekSpline.h>

#include <cstddef>

#include <tessaline/core/geometry/CalculatorGuids.h>
#include <tessaline/platform/automation/CheckedDouble.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/Guid.h>

namespace tesl {
namespace {

const ClassRegistration kochanekRegistration({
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

    const CheckedDouble tension = tension_;
    const CheckedDouble bias = bias_;
    const CheckedDouble continuity = continuity_;
    const CheckedDouble scale = 0.5 * (1.0 - tension);
    // The weights say how much the slopes before and after a point count in its two tangents. With
    // bias and continuity 0 all four are 1; a continuity other than 0 makes the tangents differ
    // and puts a corner in the curve.
    const CheckedDouble outPrev = (1.0 + bias) * (1.0 + continuity);
    const CheckedDouble outNext = (1.0 - bias) * (1.0 - continuity);
    const CheckedDouble inPrev = (1.0 + bias) * (1.0 - continuity);
    const CheckedDouble inNext = (1.0 - bias) * (1.0 + continuity);

    // Only inner points have both neighbours; with one or two points the loop does not run.
    for (Long i = 1; i < last; ++i) {
        const CheckedDouble d0 = CheckedDouble(p(i)) - p(i - 1);
        const CheckedDouble d1 = CheckedDouble(p(i + 1)) - p(i);
        const CheckedDouble dt0 = CheckedDouble(t(i)) - t(i - 1);
        const CheckedDouble dt1 = CheckedDouble(t(i + 1)) - t(i);
        const CheckedDouble spacing = dt0 + dt1;
        // The last factor allows for uneven spacing: with dt0 = 1 and dt1 = 3 it is 1.5 here and
        // 0.5 for the incoming tangent.
        const CheckedDouble outgoing = scale * (outPrev * d0 + outNext * d1) * (2.0 * dt1 / spacing);
        const CheckedDouble incoming = scale * (inPrev * d0 + inNext * d1) * (2.0 * dt0 / spacing);
        // Value and outgoing tangent are already c0 and c1 of the segment that starts here; column
        // 2 is only borrowed for the incoming tangent.
        coeffArray.At(i, 0) = p(i);
        coeffArray.At(i, 1) = outgoing.value();
        coeffArray.At(i, 2) = incoming.value();
    }
    // Zero tangents leave the curve flat at its two ends.
    coeffArray.At(0, 0) = p(0);
    coeffArray.At(0, 1) = 0.0;
    coeffArray.At(0, 2) = 0.0;
    // For a single point this is row 0 again.
    coeffArray.At(last, 0) = p(last);
    coeffArray.At(last, 1) = 0.0;
    coeffArray.At(last, 2) = 0.0;

    // Row i becomes c0..c3 of the segment from point i, in its local parameter 0..1. Column 2
    // of row i + 1 (the incoming tangent there) is read before the next step overwrites it.
    for (Long i = 0; i < last; ++i) {
        const CheckedDouble m0 = coeffArray.At(i, 1);
        const CheckedDouble m1 = coeffArray.At(i + 1, 2);
        // These two make the cubic arrive at the next value with slope m1. From 1 to 4 with m0 = 0
        // and m1 = 3, c2 is 6 and c3 is -3, and at the end 1 + 0 + 6 - 3 = 4.
        coeffArray.At(i, 2) = (3.0 * (CheckedDouble(p(i + 1)) - p(i)) - 2.0 * m0 - m1).value();
        coeffArray.At(i, 3) = (2.0 * (CheckedDouble(p(i)) - p(i + 1)) + m0 + m1).value();
    }
}

Double KochanekSpline::Evaluate(Double tEval) {
    if (!tableCurrent_) {
        // The flag is set last, so a run-time error in Compute leaves the table stale and the next
        // call builds it again. An empty spline always fails there, which is why t(0) can be read
        // below.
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
            const CheckedDouble s = (CheckedDouble(tEval) - t(i)) / (CheckedDouble(t(i + 1)) - t(i));
            const CheckedDouble s2 = s * s;
            const CheckedDouble s3 = s2 * s;
            const auto c = [&](Long column) { return CheckedDouble(table_.At(i, column)); };
            return (c(3) * s3 + c(2) * s2 + c(1) * s + c(0)).value();
        }
    }
    // Reached when there is no segment to search, or with a NaN tEval, which both clamps let
    // through.
    return 0.0;
}

}  // namespace tesl
