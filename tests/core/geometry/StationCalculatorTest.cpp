#include <tessaline/core/geometry/StationCalculator.h>

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/geometry/KochanekSpline.h>
#include <tessaline/core/geometry/PlaneHelpers.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/core/text/QuickSort.h>
#include "tests/core/geometry/GeometryFakes.h"
#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

using fakes::Profile;
using fakes::Traverse;

const char* const kUnableToProject =
    "Unable to project baseline on centerline. Centerline may be located too far away. Usually this is because the "
    "baseline is associated with the wrong centerline or baseline and centerline coordinate reference system do not "
    "match.";
const char* const kMappingOrder =
    "Error in station mapping order. Check that baseline and profile run in the same direction.";

const std::vector<Traverse::Point> kBaselineTo200 = {{0, 0, 0}, {100, 0, 100}, {200, 0, 200}};
const std::vector<Traverse::Point> kBaselineTo100 = {{0, 0, 0}, {100, 0, 100}};
// Five points 5 units off the baseline above, from 10 to 210.
const std::vector<Profile::Point> kProfileAlongBaseline = {{10, 5}, {60, 5}, {110, 5}, {160, 5}, {210, 5}};

class StationCalculatorTest : public ::testing::Test {
protected:
    // Stations of every point after one run, baseline or not.
    std::vector<Double> Stations(const Ref<Profile>& profile, const Ref<ITraverse>& baseline = {}) {
        calculator->put_Baseline(baseline);
        calculator->put_Profile(profile);
        calculator->BuildStationing();
        std::vector<Double> stations;
        for (Long i = 0; i < profile->Points()->Size(); ++i) stations.push_back(calculator->GetStation(i));
        return stations;
    }

    // The error a run raises.
    ComError RunFailure(const Ref<Profile>& profile, const Ref<ITraverse>& baseline) {
        try {
            Stations(profile, baseline);
        } catch (const ComError& error) {
            return error;
        }
        ADD_FAILURE() << "no error raised";
        return ComError(0, "", "");
    }

    Ref<StationCalculator> calculator = StationCalculator::Create();
};

void ExpectStations(const std::vector<Double>& actual, const std::vector<Double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "point " << i);
        EXPECT_DOUBLE_EQ(actual[i], expected[i]);
    }
}

TEST_F(StationCalculatorTest, WithoutBaselineWalksFromTheStartStation) {
    EXPECT_EQ(calculator->GetStation(0), UndefinedValue);
    const auto stations = Stations(Profile::Create(1000, {{0, 0}, {3, 4}, {3, 10}}));
    EXPECT_EQ(stations, (std::vector<Double>{1000, 1005, 1011}));
    EXPECT_EQ(Stations(Profile::Create(7, {{5, 5}})), (std::vector<Double>{7}));
    // A start station that did not read gives no station to count from, not 0.0001 + distance.
    EXPECT_EQ(Stations(Profile::Create(UndefinedValue, {{0, 0}, {3, 4}, {3, 10}})),
              (std::vector<Double>{UndefinedValue, UndefinedValue, UndefinedValue}));
}

TEST_F(StationCalculatorTest, MapsDistanceOntoBaselineStations) {
    struct Case {
        const char* name;
        std::vector<Traverse::Point> baseline;
        std::vector<Profile::Point> profile;
        std::vector<Double> stations;
    };
    const Case cases[] = {
        // Pairs (90, 100) and (190, 200); baseline point 0 gives none.
        {"projected pairs", kBaselineTo200, kProfileAlongBaseline, {10, 60, 110, 160, 210}},
        // A zero-length segment takes no projection (and no 0/0): the fallback maps it.
        {"zero-length segment", kBaselineTo200, {{100, 5}, {100, 5}}, {100, 100}},
        // No baseline point falls inside a profile segment: the ends are projected instead.
        {"fallback", kBaselineTo100, {{40, 10}, {45, 10}, {50, 10}}, {40, 45, 50}},
        // Baseline point 1 is nearest to profile point 2 alone, and that one record gives the
        // pair (100, 1200); without it the stations beyond would run on from 1000. Between the
        // pairs the cubic is 1000 + 199.0099 s + 2.9703 s^2 - 1.9802 s^3, s = distance / 100.
        {"one-record selection",
         {{0, 0, 1000}, {100, 0, 1200}, {200, 0, 1400}},
         {{0, 5}, {10, 5}, {95, 5}, {160, 5}},
         {1000, 1019.9287128712872, 1190.0423267326732, 1260}},
        // A one-point profile has no segment of its own, so the fallback gives its station.
        {"one point", kBaselineTo100, {{50, 10}}, {50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectStations(Stations(Profile::Create(0, c.profile), Traverse::Create(c.baseline)), c.stations);
    }
}

// The spline stationing as first written, each profile point's nearest baseline point found
// by a scan over them all; nothing where no baseline point projects onto the profile or the
// stations run against it.
std::optional<std::vector<Double>> PlainSplineStations(const std::vector<Traverse::Point>& baseline,
                                                       const std::vector<Profile::Point>& profile) {
    const auto n = static_cast<Long>(profile.size());
    std::vector<SortItem<std::pair<Long, Long>>> nearest;  // (baseline point, profile point)
    for (Long k = 0; k < n; ++k) {
        const Profile::Point& p = profile[static_cast<std::size_t>(k)];
        Double best = DistanceSquared(baseline[0].easting, baseline[0].northing, p.x, p.y);
        Long bestId = 0;
        for (std::size_t id = 0; id < baseline.size(); ++id) {
            const Double d = DistanceSquared(baseline[id].easting, baseline[id].northing, p.x, p.y);
            if (d < best) {
                best = d;
                bestId = static_cast<Long>(id);
            }
        }
        nearest.push_back({best, {bestId, k}});
    }
    SortByKey(nearest, 0);
    std::vector<Double> along{0.0};
    for (std::size_t i = 1; i < profile.size(); ++i) {
        along.push_back(along.back() + PointDistance(profile[i - 1].x, profile[i - 1].y, profile[i].x, profile[i].y));
    }
    std::vector<std::pair<Double, Double>> pairs;  // (distance along the profile, station)
    for (std::size_t j = 0; j < baseline.size(); ++j) {
        for (const auto& record : nearest) {
            const auto [id, p] = record.Item;
            if (id != static_cast<Long>(j) || (p == n - 1 && p == 0)) continue;
            const std::size_t a = static_cast<std::size_t>(p == n - 1 ? p - 1 : p);
            const Double dx = profile[a + 1].x - profile[a].x;
            const Double dy = profile[a + 1].y - profile[a].y;
            const Double t =
                ((baseline[j].easting - profile[a].x) * dx + (baseline[j].northing - profile[a].y) * dy) / (dx * dx + dy * dy);
            if (t < 0 || t > 1) continue;
            pairs.push_back({along[a] + t * (along[a + 1] - along[a]), baseline[j].station});
            break;
        }
    }
    if (pairs.empty()) return std::nullopt;
    auto first = pairs.front();
    auto last = pairs.front();
    for (const auto& pair : pairs) {
        if (pair.first < first.first) first = pair;
        if (pair.first > last.first) last = pair;
    }
    const Ref<KochanekSpline> spline = KochanekSpline::Create();
    spline->AddPoint(first.first - 1, first.second - 1);
    spline->AddPoint(last.first + 1, last.second + 1);
    Double previous = -9999999.0;
    for (const auto& [distance, station] : pairs) {
        if (station < previous) return std::nullopt;
        spline->AddPoint(distance, station);
        previous = station;
    }
    std::vector<Double> stations;
    for (const Double d : along) {
        stations.push_back(d < first.first  ? first.second + (d - first.first)
                           : d > last.first ? last.second + (d - last.first)
                                            : spline->Evaluate(d));
    }
    return stations;
}

// Long baselines and profiles on a coarse grid, so that profile points lie at equal distances
// from several baseline points: the stations are those of a scan over every baseline point.
TEST_F(StationCalculatorTest, GivesTheStationsOfAScanOverEveryBaselinePoint) {
    std::mt19937 random(404);
    int compared = 0;
    for (int round = 0; round < 80; ++round) {
        std::vector<Traverse::Point> baseline;
        const std::size_t baselineCount = 60 + random() % 150;
        for (std::size_t i = 0; i < baselineCount; ++i) {
            const Double x = 10.0 * Double(i) + 5.0 * Double(random() % 2);
            baseline.push_back({x, 5.0 * Double(random() % 3), x});
        }
        std::vector<Profile::Point> profile;
        const std::size_t profileCount = 2 + random() % 80;
        Double x = 5.0 * Double(random() % 100);
        for (std::size_t i = 0; i < profileCount; ++i) {
            profile.push_back({x, 5.0 * Double(random() % 3) - 5.0});
            x += 5.0 * Double(1 + random() % 4);
        }
        const std::optional<std::vector<Double>> expected = PlainSplineStations(baseline, profile);
        if (!expected) continue;
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(Stations(Profile::Create(0, profile), Traverse::Create(baseline)), *expected);
        ++compared;
    }
    EXPECT_GT(compared, 60);
}

TEST_F(StationCalculatorTest, UnmappableProfilesRaiseStationingErrors) {
    struct Case {
        const char* name;
        std::vector<Traverse::Point> baseline;
        std::vector<Profile::Point> profile;
        const char* description;
    };
    const Case cases[] = {
        {"far away", kBaselineTo100, {{500, 500}, {510, 500}}, kUnableToProject},
        {"fallback against the baseline", kBaselineTo100, {{50, 10}, {45, 10}, {40, 10}}, kMappingOrder},
        // The baseline's points give pairs of rising stations whose distances along the profile fall.
        {"profile against the baseline", kBaselineTo200, {{210, 5}, {160, 5}, {110, 5}, {60, 5}, {10, 5}},
         kMappingOrder},
        {"baseline stations reversed", {{0, 0, 200}, {100, 0, 100}, {200, 0, 0}}, kProfileAlongBaseline, kMappingOrder},
        {"first station below the order check", {{0, 0, -2e7}, {100, 0, -1e7}}, {{40, 10}, {50, 10}}, kMappingOrder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ComError error = RunFailure(Profile::Create(0, c.profile), Traverse::Create(c.baseline));
        EXPECT_EQ(error.Number(), kErrStationingFailed);
        EXPECT_EQ(error.Source(), "Tesl.StationCalculator.BuildSplineStationing");
        EXPECT_EQ(error.Description(), c.description);
    }
}

// A failed run leaves no stations: every point reads the no-value marker, never a station of
// an earlier run or of the failed one.
TEST_F(StationCalculatorTest, AFailedRunLeavesNoStations) {
    const struct {
        const char* name;
        std::vector<Traverse::Point> baseline;
        std::vector<Profile::Point> profile;
    } failures[] = {
        {"far away", kBaselineTo100, {{500, 500}, {510, 500}}},
        {"fallback against the baseline", kBaselineTo100, {{50, 10}, {45, 10}, {40, 10}}},
        {"profile against the baseline", kBaselineTo200, {{210, 5}, {160, 5}, {110, 5}, {60, 5}, {10, 5}}},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        Stations(Profile::Create(1000, {{0, 0}, {3, 4}, {3, 10}}));
        RunFailure(Profile::Create(0, failure.profile), Traverse::Create(failure.baseline));
        for (Long i = -1; i < 5; ++i) EXPECT_EQ(calculator->GetStation(i), UndefinedValue) << "point " << i;
    }
}

// Pairs that keep their station pass the order check whatever their distances do: only a
// station that falls, or rises while the distance falls, fails. A profile all on one spot gets
// from the fallback that spot's station at distance 0 twice; a profile square across the
// baseline beyond its end gets it at its length and then at 0.
TEST_F(StationCalculatorTest, PairsOfOneStationPass) {
    ExpectStations(Stations(Profile::Create(0, {{40, 10}, {40, 10}}), Traverse::Create(kBaselineTo100)), {40, 40});
    ExpectStations(Stations(Profile::Create(0, {{50, 500}, {50, 510}, {50, 520}}), Traverse::Create(kBaselineTo200)),
                   {50, 50, 50});
}

TEST_F(StationCalculatorTest, ASecondBaselineReplacesTheFirstOnesPoints) {
    calculator->put_Baseline(Traverse::Create({{1e4, 1e4, 5}, {2e4, 1e4, 6}, {3e4, 1e4, 7}, {4e4, 1e4, 8}}));
    ExpectStations(Stations(Profile::Create(0, kProfileAlongBaseline), Traverse::Create(kBaselineTo200)),
                   {10, 60, 110, 160, 210});

    calculator->put_Baseline({});
    EXPECT_EQ(Stations(Profile::Create(3, {{0, 0}, {0, 2}})), (std::vector<Double>{3, 5}));
}

TEST_F(StationCalculatorTest, EmptyInputsRaiseTheIndexError) {
    EXPECT_EQ(ErrorNumberOf([&] { Stations(Profile::Create(0, {})); }), SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumberOf([&] { Stations(Profile::Create(0, {}), Traverse::Create(kBaselineTo100)); }),
              SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumberOf([&] {
                  Stations(Profile::Create(0, {{1, 1}}), Traverse::Create({}));
              }),
              SubscriptOutOfRange);
    calculator->put_Profile({});
    EXPECT_EQ(ErrorNumberOf([&] { calculator->BuildStationing(); }), ObjectNotSet);
}

TEST_F(StationCalculatorTest, FallbackFailuresCarryItsProcedureText) {
    const Ref<Traverse> baseline = Traverse::Create(kBaselineTo100);
    baseline->PointAt(0)->onStationRead = [] { RaiseRuntimeError(TypeMismatch); };
    const ComError error = RunFailure(Profile::Create(0, {{40, 10}, {45, 10}, {50, 10}}), baseline);
    EXPECT_EQ(error.Number(), TypeMismatch);
    EXPECT_EQ(
        error.Description(),
        "\tbackupSpline StationCalculator \r\n\r\nError Number \r\n\t13\r\nDescription\r\n\tType mismatch\r\n\r\n");
}

}  // namespace
}  // namespace tesl
