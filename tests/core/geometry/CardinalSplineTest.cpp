/*
 * Builds cardinal splines from small point lists and compares evaluated values with results that
 * can be worked by hand. CardinalThrough adds the points, sets the tension and returns the spline
 * ready for Evaluate. An empty spline and values too large for a Double are covered too, both
 * raising runtime errors.
 */
#include <tessaline/core/geometry/CardinalSpline.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

using Points = std::vector<std::pair<Double, Double>>;

Ref<CardinalSpline> CardinalThrough(const Points& points, Double tension) {
    Ref<CardinalSpline> spline = CardinalSpline::Create();
    for (const auto& [t, value] : points) spline->AddPoint(t, value);
    spline->put_Tension(tension);
    return spline;
}

TEST(CardinalSplineTest, EvaluatesTheTabledCurve) {
    struct Case {
        const char* name;
        Points points;
        Double tension;
        std::vector<std::pair<Double, Double>> expected;  // (tEval, result)
    };
    // At t = 1.5 the rising curve starts from the midpoint of 1 and 3 and adds the tangents'
    // share: 2 + 0.125 * (1.5 - 1) = 2.0625. Half tension halves both tangents, giving 2 + 0.125 *
    // (0.75 - 0.5) = 2.03125. Outside the points the nearest end value holds.
    const Case cases[] = {
        {"zigzag",
         {{0, 0}, {1, 1}, {2, 0}, {3, 1}},
         0,
         {{-1, 0}, {0, 0}, {0.5, 0.5}, {1.5, 0.5}, {2.5, 0.5}, {3, 1}, {4, 1}}},
        {"zigzag, full tension", {{0, 0}, {1, 1}, {2, 0}, {3, 1}}, 1, {{1.5, 0.5}}},
        // Tangents from the neighbours, unscaled by spacing: m0 = 1.5, m1 = 1.
        {"rising, added out of order", {{2, 3}, {0, 0}, {3, 3}, {1, 1}}, 0, {{1.5, 2.0625}, {0.5, 0.3125}}},
        {"rising, half tension", {{0, 0}, {1, 1}, {2, 3}, {3, 3}}, 0.5, {{1.5, 2.03125}}},
        {"one point", {{2, 5}}, 0, {{-3, 5}, {2, 5}, {8, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<CardinalSpline> spline = CardinalThrough(c.points, c.tension);
        for (const auto& [t, value] : c.expected) {
            SCOPED_TRACE(testing::Message() << "t = " << t);
            EXPECT_EQ(spline->Evaluate(t), value);
        }
    }
}

TEST(CardinalSplineTest, FailuresRaiseRuntimeErrors) {
    EXPECT_EQ(ErrorNumberOf([] { CardinalSpline::Create()->Evaluate(0); }), SubscriptOutOfRange);
    // The tangent at t = 1 needs 1e308 - (-1e308) = 2e308, past the Double limit of about 1.8e308.
    EXPECT_EQ(ErrorNumberOf([] {
                  CardinalThrough({{0, -1e308}, {1, 0}, {2, 1e308}, {3, 0}}, 0)->Evaluate(1.5);
              }),
              Overflow);
}

}  // namespace
}  // namespace tesl
