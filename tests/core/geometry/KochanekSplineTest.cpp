/*
 * Exercises the spline through Evaluate, which gives one value, and Compute, which fills a
 * caller's table with the coefficients of the segments. KochanekThrough adds points in the order
 * given and leaves tension, bias and continuity at their defaults. Several tests depend on the
 * order of calls, because the spline keeps its coefficients between evaluations and adding a point
 * makes it work them out again.
 */
#include <tessaline/core/geometry/KochanekSpline.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

using Points = std::vector<std::pair<Double, Double>>;

Ref<KochanekSpline> KochanekThrough(const Points& points) {
    Ref<KochanekSpline> spline = KochanekSpline::Create();
    for (const auto& [t, value] : points) spline->AddPoint(t, value);
    return spline;
}

struct EvaluateCase {
    const char* name;
    Points points;
    std::vector<std::pair<Double, Double>> expected;  // (tEval, result)
};

TEST(KochanekSplineTest, EvaluatesTheTabledCurve) {
    // With two points both end tangents are flat, so at t = 2.5 the fraction is s = 0.25 and the
    // value is 10 + 10 * (3 * s^2 - 2 * s^3) = 11.5625. A single point forms no segment and
    // evaluates to 0, even at its own t.
    const EvaluateCase cases[] = {
        {"peak", {{0, 0}, {1, 1}, {2, 0}}, {{-5, 0}, {0, 0}, {0.5, 0.5}, {1, 1}, {1.5, 0.5}, {2, 0}, {7, 0}}},
        {"peak added out of order", {{2, 0}, {0, 0}, {1, 1}}, {{-5, 0}, {0.5, 0.5}, {1, 1}, {1.5, 0.5}, {7, 0}}},
        {"two points, flat ends", {{0, 10}, {10, 20}}, {{5, 15}, {2.5, 11.5625}}},
        {"uneven spacing", {{0, 0}, {1, 1}, {3, 3}}, {{0.5, 0.375}, {1, 1}, {2, 2.25}}},
        {"one point", {{3, 7}}, {{-1, 0}, {3, 0}, {9, 0}}},
    };
    for (const EvaluateCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<KochanekSpline> spline = KochanekThrough(c.points);
        for (const auto& [t, value] : c.expected) {
            SCOPED_TRACE(testing::Message() << "t = " << t);
            EXPECT_EQ(spline->Evaluate(t), value);
        }
    }
}

TEST(KochanekSplineTest, ReproducesAStraightLineOverUnevenSpacing) {
    const Ref<KochanekSpline> spline = KochanekThrough({{9, 1009}, {10, 1010}, {60, 1060}, {110, 1110}, {111, 1111}});
    // The range stops at 10 and 110 because the outermost tangents are flat, which bends the first
    // and last segments away from the line.
    for (const Double t : {10.0, 35.0, 60.0, 85.0, 110.0}) {
        SCOPED_TRACE(testing::Message() << "t = " << t);
        EXPECT_DOUBLE_EQ(spline->Evaluate(t), t + 1000);
    }
}

TEST(KochanekSplineTest, ComputeFillsTheCoefficientRows) {
    const Ref<KochanekSpline> spline = KochanekThrough({{3, 3}, {0, 0}, {1, 1}});
    SplineTable table(3, 4);
    table.At(2, 3) = 42;  // column 3 of the last row serves no segment and is left alone
    spline->Compute(table);
    // A row holds a, b, c and d of a + b*s + c*s^2 + d*s^3, with s running from 0 to 1 over the
    // segment. Row 1 covers t = 1 to 3, so t = 2 gives s = 0.5 and 1 + 1 + 0.5 - 0.25 = 2.25.
    const Double expected[3][4] = {{0, 0, 2, -1}, {1, 2, 2, -2}, {3, 0, 0, 42}};
    for (Long row = 0; row < 3; ++row) {
        for (Long column = 0; column < 4; ++column) {
            SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
            EXPECT_EQ(table.At(row, column), expected[row][column]);
        }
    }
    SplineTable small(3, 3);
    EXPECT_EQ(ErrorNumberOf([&] { spline->Compute(small); }), SubscriptOutOfRange);
}

TEST(KochanekSplineTest, ShapeSettingsWaitForTheNextAddedPoint) {
    const Ref<KochanekSpline> spline = KochanekThrough({{0, 0}, {1, 1}, {3, 3}});
    // This evaluation has to come before the settings change: it makes the spline work out its
    // coefficients with the default shape.
    EXPECT_EQ(spline->Evaluate(2), 2.25);
    spline->put_Tension(0.5);
    spline->put_Bias(0.25);
    spline->put_Continuity(-0.5);
    EXPECT_EQ(spline->Tension(), 0.5);
    EXPECT_EQ(spline->Evaluate(2), 2.25);

    spline->AddPoint(4, 5);
    const Ref<KochanekSpline> fresh = KochanekThrough({{0, 0}, {1, 1}, {3, 3}, {4, 5}});
    fresh->put_Tension(0.5);
    fresh->put_Bias(0.25);
    fresh->put_Continuity(-0.5);
    EXPECT_EQ(spline->Evaluate(2), fresh->Evaluate(2));
    // Rules out that both sides agree merely because the settings have no effect.
    EXPECT_NE(spline->Evaluate(2), KochanekThrough({{0, 0}, {1, 1}, {3, 3}, {4, 5}})->Evaluate(2));
}

TEST(KochanekSplineTest, ComputeIntoAnotherArrayLeavesEvaluateFresh) {
    const Ref<KochanekSpline> spline = KochanekThrough({{0, 0}, {1, 1}});
    EXPECT_EQ(spline->Evaluate(0.5), 0.5);
    spline->AddPoint(2, 0);
    SplineTable table(3, 4);
    // Filling the caller's table must not mark the spline's own coefficients as current, since
    // they still describe two points.
    spline->Compute(table);
    EXPECT_EQ(spline->Evaluate(1.5), 0.5);

    const Ref<KochanekSpline> unevaluated = KochanekThrough({{0, 0}, {1, 1}, {2, 0}});
    unevaluated->Compute(table);
    EXPECT_EQ(unevaluated->Evaluate(0.5), 0.5);
}

TEST(KochanekSplineTest, FailuresRaiseRuntimeErrors) {
    SplineTable table(1, 4);
    EXPECT_EQ(ErrorNumberOf([] { KochanekSpline::Create()->Evaluate(0); }), SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumberOf([&] { KochanekSpline::Create()->Compute(table); }), SubscriptOutOfRange);
    // One t for three points makes the middle point's spacing factor 0/0.
    EXPECT_EQ(ErrorNumberOf([] { KochanekThrough({{1, 0}, {1, 1}, {1, 2}})->Evaluate(1); }), Overflow);
    // The first qualifying segment has zero length.
    EXPECT_EQ(ErrorNumberOf([] { KochanekThrough({{0, 0}, {0, 1}, {1, 2}})->Evaluate(0); }), Overflow);
    EXPECT_EQ(ErrorNumberOf([] { KochanekThrough({{0, 1e308}, {1, -1e308}})->Evaluate(0.5); }), Overflow);
    // A shared t further on is harmless.
    EXPECT_EQ(ErrorNumberOf([] { KochanekThrough({{0, 0}, {1, 1}, {1, 2}, {2, 3}})->Evaluate(1.5); }), 0);
}

}  // namespace
}  // namespace tesl
