#include <tessaline/core/geometry/OffsetCalculator.h>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include <tessaline/core/geometry/OffsetGuids.h>
#include <tessaline/core/geometry/PlaneHelpers.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/core/text/QuickSort.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/Conversions.h>
#include "tests/core/geometry/CrossSectionFake.h"
#include "tests/core/geometry/TraverseFakes.h"
#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

using fakes::CrossSection;
using fakes::Traverse;

const std::vector<Traverse::Point> kStraightBaseline = {{0, 0}, {100, 0}, {200, 0}};
// Runs east, then turns north at (100, 0).
const std::vector<Traverse::Point> kTurningBaseline = {{0, 0}, {100, 0}, {100, 100}};

struct Results {
    Double x, y, distance;
};
const Results kNoCrossing = {UndefinedValue, UndefinedValue, UndefinedValue};

class OffsetCalculatorTest : public ::testing::Test {
protected:
    Results Current() {
        return {calculator->IntersectX(), calculator->IntersectY(), calculator->RangeStartToBaselineDistance()};
    }

    Results Offset(const std::vector<Traverse::Point>& baseline, const Ref<CrossSection>& section) {
        calculator->put_Baseline(Traverse::Create(baseline));
        calculator->put_CrossSection(section);
        return Current();
    }

    Ref<OffsetCalculator> calculator = OffsetCalculator::Create();
};

void ExpectResults(const Results& actual, const Results& expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.distance, expected.distance);
    // A crossing at the start is behind it: the distance is a negated zero.
    EXPECT_EQ(std::signbit(actual.distance), std::signbit(expected.distance));
}

TEST_F(OffsetCalculatorTest, FindsTheCrossingAndItsDistanceFromTheStart) {
    struct Case {
        const char* name;
        std::vector<Traverse::Point> baseline;
        Double startX, startY, stopX, stopY;
        Results expected;
    };
    const Case cases[] = {
        {"across", kStraightBaseline, 40, -20, 40, 30, {40, 0, 20}},
        {"line beyond the stop", kStraightBaseline, 40, 30, 40, 60, {40, 0, -30}},
        {"start on the baseline", kStraightBaseline, 40, 0, 40, 30, {40, 0, -0.0}},
        {"rounded point", kStraightBaseline, 10.12345, -10, 10.12345, 10, {10.123, 0, 10}},
        {"through a baseline point", kStraightBaseline, 100, -10, 100, 10, {100, 0, 10}},
        // The nearest point is interior and its segment before it misses: the one after it.
        {"segment after an interior point", kStraightBaseline, 140, -10, 140, 10, {140, 0, 10}},
        {"parallel", kStraightBaseline, 0, 10, 100, 10, kNoCrossing},
        {"beyond the baseline's end", kStraightBaseline, 250, -10, 250, 10, kNoCrossing},
        {"start equals stop", kStraightBaseline, 40, -20, 40, -20, kNoCrossing},
        {"one baseline point", {{0, 0}}, 40, -20, 40, 30, kNoCrossing},
        {"no baseline point", {}, 40, -20, 40, 30, kNoCrossing},
        // Meets both segments; the preceding segment of the nearest point wins over (100, 40).
        {"two crossings", kTurningBaseline, 50, -10, 150, 90, {60, 0, 14.142}},
        // The nearest point's only segment is parallel; a farther point's segment is crossed.
        {"farther segment", kTurningBaseline, 0, 50, -10, 50, {100, 50, -100}},
        // Crosses the first segment at (50, 0) and the last at (50, 100), next to the midpoint.
        {"crossing near the section wins", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 50, 90, 50, 110, {50, 100, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectResults(Offset(c.baseline, CrossSection::Create(c.startX, c.startY, c.stopX, c.stopY)), c.expected);
    }
}

TEST_F(OffsetCalculatorTest, ACrossingAtTheMarkersParameterStillCounts) {
    // On the only segment the crossing's t is 2 / 20000, exactly the no-value marker.
    static_assert(2.0 / 20000.0 == UndefinedValue);
    ExpectResults(Offset({{0, 0}, {10000, 0}}, CrossSection::Create(1, -1, 1, 1)), {1, 0, 1});
}

TEST_F(OffsetCalculatorTest, CalculatesOnlyWhenTheSectionIsSetOrReadOrTheBaselineRead) {
    ExpectResults(Current(), kNoCrossing);
    EXPECT_TRUE(calculator->Baseline().IsNothing());
    EXPECT_TRUE(calculator->CrossSection().IsNothing());

    const Ref<CrossSection> section = CrossSection::Create(40, -20, 40, 30);
    calculator->put_CrossSection(section);
    const Ref<Traverse> baseline = Traverse::Create(kStraightBaseline);
    calculator->put_Baseline(baseline);
    ExpectResults(Current(), kNoCrossing);
    EXPECT_TRUE(calculator->Baseline().Is(baseline));
    ExpectResults(Current(), {40, 0, 20});

    // Without a baseline nothing is calculated: the last results stay.
    calculator->put_Baseline({});
    calculator->put_CrossSection(CrossSection::Create(60, -5, 60, 5));
    ExpectResults(Current(), {40, 0, 20});

    calculator->put_Baseline(Traverse::Create({{0, 10}, {100, 10}}));
    ExpectResults(Current(), {40, 0, 20});
    EXPECT_FALSE(calculator->CrossSection().Is(section));
    ExpectResults(Current(), {60, 10, 15});
}

TEST_F(OffsetCalculatorTest, ASecondBaselineReplacesTheFirstOnesPoints) {
    // A leftover point at the range line's midpoint would come first, with an id beyond the
    // new baseline.
    calculator->put_Baseline(Traverse::Create({{0, 0}, {10, 0}, {745, 3}}));
    ExpectResults(Offset({{500, -5}, {500, 5}}, CrossSection::Create(490, 3, 1000, 3)), {500, 3, 10});
}

TEST_F(OffsetCalculatorTest, FailuresReachTheCallerUnchanged) {
    EXPECT_EQ(ErrorNumberOf([&] { Offset(kStraightBaseline, CrossSection::Create(40, -1e308, 40, 1e308)); }),
              Overflow);

    const Ref<Traverse> baseline = Traverse::Create(kStraightBaseline);
    calculator->put_Baseline(baseline);
    baseline->PointAt(1)->onPositionRead = [] { throw ComError(-7, "Survey.Baseline", "Point unreadable"); };
    try {
        calculator->put_CrossSection(CrossSection::Create(40, -20, 40, 30));
        ADD_FAILURE() << "no error raised";
    } catch (const ComError& error) {
        EXPECT_EQ(error.Number(), -7);
        EXPECT_EQ(error.Source(), "Survey.Baseline");
        EXPECT_EQ(error.Description(), "Point unreadable");
    }
}

// The calculation as first written: every baseline point sorted by its distance from the range
// line's midpoint, then their segments tried in that order. A segment that reaches the point
// at unreadable raises, as a failing baseline point does.
Results PlainOffset(const std::vector<Traverse::Point>& baseline, std::size_t unreadable, Double sx, Double sy,
                    Double ex, Double ey) {
    const auto n = static_cast<Long>(baseline.size());
    if ((sx == ex && sy == ey) || n < 2) return kNoCrossing;
    const Double midX = (sx + ex) / 2;
    const Double midY = (sy + ey) / 2;
    std::vector<SortItem<Long>> byDistance;
    for (Long id = 0; id < n; ++id) {
        const Traverse::Point& p = baseline[static_cast<std::size_t>(id)];
        byDistance.push_back({DistanceSquared(p.easting, p.northing, midX, midY), id});
    }
    SortByKey(byDistance, 0);
    const auto crossing = [&](Long from) -> std::optional<Double> {
        const auto at = static_cast<std::size_t>(from);
        if (at == unreadable || at + 1 == unreadable) throw ComError(-7, "Survey.Baseline", "Point unreadable");
        const Traverse::Point& p1 = baseline[at];
        const Traverse::Point& p2 = baseline[at + 1];
        const Double det = (sy - ey) * (p2.easting - p1.easting) - (p2.northing - p1.northing) * (sx - ex);
        if (det == 0) return std::nullopt;
        const Double t = ((sy - ey) * (sx - p1.easting) - (sy - p1.northing) * (sx - ex)) / det;
        if (t < 0 || t > 1) return std::nullopt;
        return ((p2.easting - p1.easting) * (sy - p1.northing) - (p2.northing - p1.northing) * (sx - p1.easting)) / det;
    };
    for (const SortItem<Long>& record : byDistance) {
        const Long id = record.Item;
        std::optional<Double> s = id == 0 ? crossing(0) : id == n - 1 ? crossing(n - 2) : crossing(id - 1);
        if (!s && id > 0 && id < n - 1) s = crossing(id);
        if (!s) continue;
        const Double x = RoundDecimals(sx + *s * (ex - sx), 3);
        const Double y = RoundDecimals(sy + *s * (ey - sy), 3);
        const Double d = RoundDecimals(PointDistance(sx, sy, x, y), 3);
        return {x, y, *s > 0 ? d : -d};
    }
    return kNoCrossing;
}

// The results of a calculation, or the description of what it raised.
template <class Calculation>
std::variant<Results, std::string> Outcome(const Calculation& calculation) {
    try {
        return calculation();
    } catch (const ComError& error) {
        return error.Description();
    }
}

// Baselines that wind back and forth over a small grid, so that range lines meet them many
// times and baseline points lie at equal distances from the midpoints, some with a point that
// cannot be read; one calculator serves many sections, as in a survey's update.
TEST_F(OffsetCalculatorTest, GivesTheAnswersOfASortOfAllBaselinePoints) {
    std::mt19937 random(77);
    for (int round = 0; round < 60; ++round) {
        std::vector<Traverse::Point> baseline;
        const std::size_t count = 2 + random() % 300;
        Double x = 0, y = 0;
        for (std::size_t i = 0; i < count; ++i) {
            baseline.push_back({x, y});
            x = round % 3 == 0 ? Double(random() % 20) : x + Double(random() % 3) - 1;
            y = round % 3 == 0 ? Double(random() % 20) : y + Double(random() % 3);
        }
        const Ref<Traverse> traverse = Traverse::Create(baseline);
        calculator->put_Baseline(traverse);
        const std::size_t unreadable = round % 2 ? random() % count : count;
        if (unreadable < count) {
            traverse->PointAt(unreadable)->onPositionRead = [] {
                throw ComError(-7, "Survey.Baseline", "Point unreadable");
            };
        }
        for (int section = 0; section < 60; ++section) {
            const auto coordinate = [&] { return 0.5 * Double(random() % 80) - 10; };
            const Double sx = coordinate(), sy = coordinate(), ex = coordinate(), ey = coordinate();
            SCOPED_TRACE("round " + std::to_string(round) + ", range line (" + std::to_string(sx) + ", " +
                         std::to_string(sy) + ") to (" + std::to_string(ex) + ", " + std::to_string(ey) + ")");
            const auto expected = Outcome([&] { return PlainOffset(baseline, unreadable, sx, sy, ex, ey); });
            const auto actual = Outcome([&] {
                calculator->put_CrossSection(CrossSection::Create(sx, sy, ex, ey));
                return Current();
            });
            ASSERT_EQ(actual.index(), expected.index());
            if (expected.index() == 0) ExpectResults(std::get<0>(actual), std::get<0>(expected));
            if (HasFailure()) return;
        }
    }
}

TEST_F(OffsetCalculatorTest, IsCreatableByProgrammaticId) {
    EXPECT_TRUE(query<IOffsetCalculator>(CreateObject("tesl.offsetcalculator")));
    const ClassEntry* entry = ClassRegistry::Instance().FindByClsid(Guid::Parse(guids::CLSID_OffsetCalculator));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->progId, "Tesl.OffsetCalculator");
}

}  // namespace
}  // namespace tesl
