/*
 * Checks how a profile centerline stores points, computes their stations, and chooses between its
 * gage and explicitly given values for the water surface. Points are cloned on entry and start
 * without a station; BuildStationing later writes one into each, measured along the profile itself
 * or along a baseline. Initialize sets the start and resets the water surface, so it comes before
 * the other setters. The iterator test shows that profiles without points are passed over.
 */
#include <tessaline/readers/entities/QJProfileCenterline.h>

#include <gtest/gtest.h>

#include <vector>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/readers/entities/QJGage.h>
#include <tessaline/readers/entities/QJProfileCenterlineIterator.h>
#include "tests/core/geometry/GeometryFakes.h"

namespace tesl {
namespace {

using fakes::Traverse;

// Station and lateral offset start undefined, so a test can tell whether stationing has written to
// the point.
Ref<QJSurveyPoint> CenterlinePointAt(const char* tag, Double x, Double y) {
    Ref<QJSurveyPoint> point = QJSurveyPoint::Create();
    point->Initialize(tag, x, y, 1.0, 0.0, "GR", "Ground", UndefinedValue, UndefinedValue);
    return point;
}

Ref<QJProfileCenterline> ProfileThrough(const std::vector<Ref<QJSurveyPoint>>& points) {
    Ref<QJProfileCenterline> profile = QJProfileCenterline::Create();
    // Start at (0, 0) with station 1000. The start station matters only when the profile is
    // stationed along itself.
    profile->Initialize(0, 0, 1000, "P1");
    for (const Ref<QJSurveyPoint>& point : points) profile->AddPoint(point);
    return profile;
}

std::vector<Double> StoredStations(const Ref<QJProfileCenterline>& profile) {
    std::vector<Double> stations;
    const Ref<ISurveyPointIterator> points = profile->Points();
    // An empty reference from GetNext marks the end of the list.
    for (Ref<ISurveyPoint> point = points->GetNext(); point; point = points->GetNext()) {
        stations.push_back(point->Station());
    }
    return stations;
}

Ref<QJGage> GageReading(Double elevation, Date measured) {
    Ref<QJGage> gage = QJGage::Create();
    gage->put_WaterSurfaceElevation(elevation);
    gage->put_MeasurementDate(measured);
    return gage;
}

TEST(QJProfileCenterlineTest, KeepsClonesOfItsPointsInTheOrderAdded) {
    const Ref<QJSurveyPoint> first = CenterlinePointAt("2", 5, 5);
    const Ref<QJProfileCenterline> profile =
        ProfileThrough({first, CenterlinePointAt("1", 0, 0), CenterlinePointAt("X", UndefinedValue, UndefinedValue)});
    const Ref<ISurveyPointIterator> points = profile->Points();
    ASSERT_EQ(points->Size(), 3);
    EXPECT_EQ(points->GetItem(0)->PointTag(), "2");
    EXPECT_EQ(points->GetItem(1)->PointTag(), "1");
    // A point without coordinates is kept in its place rather than dropped.
    EXPECT_EQ(points->GetItem(2)->X(), UndefinedValue);
    // The stored point has the same tag but is another object, so the caller may go on using its
    // own.
    EXPECT_FALSE(points->GetItem(0).Is(first));

    // Every Points shares the profile's own list, so a later point shows in it.
    profile->AddPoint(CenterlinePointAt("3", 9, 9));
    EXPECT_EQ(points->Size(), 4);
}

TEST(QJProfileCenterlineTest, BuildStationingSetsEveryPointsStation) {
    const auto profile = [] { return ProfileThrough({CenterlinePointAt("1", 0, 0), CenterlinePointAt("2", 3, 4), CenterlinePointAt("3", 3, 10)}); };

    const Ref<QJProfileCenterline> alongItself = profile();
    alongItself->BuildStationing({});
    // With no baseline, distances add up from the start station: (0,0) to (3,4) is 5 and (3,4) to
    // (3,10) is 6, giving 1000, 1005 and 1011.
    EXPECT_EQ(StoredStations(alongItself), (std::vector<Double>{1000, 1005, 1011}));

    // Parallel to a baseline stationed 400 to 600 over x = -100 to 100.
    const Ref<QJProfileCenterline> alongBaseline =
        ProfileThrough({CenterlinePointAt("1", 0, 5), CenterlinePointAt("2", 30, 5), CenterlinePointAt("3", 60, 5)});
    alongBaseline->BuildStationing(Traverse::Create({{-100, 0, 400}, {100, 0, 600}}));
    const std::vector<Double> stations = StoredStations(alongBaseline);
    // The baseline gains 200 in station over 200 in x, so x = 0 lies at 400 + 100 = 500, and x =
    // 30 and 60 at 530 and 560. The profile's own start station of 1000 plays no part.
    const Double expected[] = {500, 530, 560};
    ASSERT_EQ(stations.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(stations[i], expected[i]) << "point " << i;
}

TEST(QJProfileCenterlineTest, FailedStationingLeavesThePointsAlone) {
    // The profile runs along y = 500 and starts at x = 500, while the baseline runs along y = 0
    // and ends at x = 100. The two never meet.
    const Ref<QJProfileCenterline> profile = ProfileThrough({CenterlinePointAt("1", 500, 500), CenterlinePointAt("2", 510, 500)});
    try {
        profile->BuildStationing(Traverse::Create({{0, 0, 0}, {100, 0, 100}}));
        // Reached only if stationing returned normally; without this line a missing error would
        // pass unnoticed.
        ADD_FAILURE() << "no error raised";
    } catch (const ComError& error) {
        EXPECT_EQ(error.Number(), kErrStationingFailed);
    }
    // Both stations are still undefined: a failed run must not leave some points stationed and
    // others not.
    EXPECT_EQ(StoredStations(profile), (std::vector<Double>{UndefinedValue, UndefinedValue}));

    // Nothing to station: not even a baseline without points is looked at.
    const Ref<QJProfileCenterline> empty = ProfileThrough({});
    EXPECT_NO_THROW(empty->BuildStationing(Traverse::Create({})));
}

TEST(QJProfileCenterlineTest, WaterSurfaceComesFromTheGageUnlessGivenExplicitly) {
    const Date gageTime(40000.25);
    const Date surveyTime(40001.5);
    const Ref<QJGage> gage = GageReading(3.5, gageTime);

    const Ref<QJProfileCenterline> plain = ProfileThrough({});
    EXPECT_EQ(plain->WaterSurfaceElevation(), UndefinedValue);
    EXPECT_EQ(plain->WaterSurfaceTime(), UndefinedDate);

    const Ref<QJProfileCenterline> gaged = ProfileThrough({});
    gaged->put_Gage(gage);
    gaged->put_SurveyDate(surveyTime);
    EXPECT_TRUE(gaged->Gage().Is(gage));
    EXPECT_EQ(gaged->WaterSurfaceElevation(), 3.5);
    // The survey date set after the gage does not replace the gage's time, and the two dates are
    // kept apart.
    EXPECT_EQ(gaged->WaterSurfaceTime(), gageTime);
    EXPECT_EQ(gaged->SurveyDate(), surveyTime);

    const Date waterTime(40002.75);
    // An explicit water time detaches the gage and also overwrites the survey date. The elevation
    // loses its source with the gage, so it falls back to the undefined value that Initialize
    // stored, not to the gage's 3.5.
    gaged->put_WaterSurfaceTime(waterTime);
    EXPECT_FALSE(gaged->Gage());
    EXPECT_EQ(gaged->WaterSurfaceTime(), waterTime);
    EXPECT_EQ(gaged->SurveyDate(), waterTime);
    EXPECT_EQ(gaged->WaterSurfaceElevation(), UndefinedValue);
}

TEST(QJProfileCenterlineTest, InitializeForgetsAnEarlierElevationButNotThatItWasGiven) {
    const Ref<QJProfileCenterline> profile = QJProfileCenterline::Create();
    profile->put_WaterSurfaceTime(Date(40000));
    // This profile was never initialized, so its stored elevation is still 0. Giving a time alone
    // is enough for that stored value to be reported instead of the undefined marker.
    EXPECT_EQ(profile->WaterSurfaceElevation(), 0);

    profile->put_Gage(GageReading(3.5, Date(40000.25)));
    profile->put_WaterSurfaceElevation(2.25);
    // The explicit 2.25 takes precedence over the gage's 3.5.
    EXPECT_EQ(profile->WaterSurfaceElevation(), 2.25);
    profile->Initialize(10, 20, 1500, "ALT");
    // After Initialize the elevation is the undefined marker, not the 0 of a profile that was
    // never initialized.
    EXPECT_EQ(profile->WaterSurfaceElevation(), UndefinedValue);
    EXPECT_FALSE(profile->Gage());
    EXPECT_EQ(profile->StartY(), 20);
    EXPECT_EQ(profile->Station(), 1500);
    EXPECT_EQ(profile->AltName(), "ALT");
}

TEST(QJProfileCenterlineIteratorTest, LeavesOutProfilesWithoutPoints) {
    const std::vector<Ref<QJProfileCenterline>> profiles = {ProfileThrough({CenterlinePointAt("1", 0, 0)}), ProfileThrough({}),
                                                            ProfileThrough({CenterlinePointAt("2", 1, 1)})};
    const Ref<QJProfileCenterlineIterator> iterator = QJProfileCenterlineIterator::Create();
    EXPECT_EQ(iterator->Size(), 0);
    iterator->InitProfile(profiles);
    // The middle profile has no points and is skipped, so positions in the iterator differ from
    // those in the vector: profiles[2] is the second item.
    ASSERT_EQ(iterator->Size(), 2);
    EXPECT_TRUE(iterator->GetItem(0).Is(profiles[0]));
    EXPECT_TRUE(iterator->GetNext().Is(profiles[0]));
    EXPECT_TRUE(iterator->GetNext().Is(profiles[2]));
    EXPECT_FALSE(iterator->GetNext());
}

}  // namespace
}  // namespace tesl
