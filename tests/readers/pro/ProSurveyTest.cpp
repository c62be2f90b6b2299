/*
 * Reads PRO files from the test data and checks the points, the header values and the queued
 * errors. A file's data lines become points of a single profile, reached through
 * ProfileCenterlines. A bad line is queued on the survey's errors with its line number and reading
 * goes on, whereas a file that cannot be opened raises to the caller. Helpers open a survey and
 * collect its point ids, so the tests can show which lines were kept.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <tessaline/core/model/ICrewMemberIterator.h>
#include <tessaline/core/model/ICrossSectionIterator.h>
#include <tessaline/core/model/IEquipmentIterator.h>
#include <tessaline/core/model/IGageIterator.h>
#include <tessaline/core/model/IMiscShotPointIterator.h>
#include <tessaline/core/model/IProfileCenterlineIterator.h>
#include <tessaline/core/model/ISurveyAreaIterator.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/core/model/IVerticalControlIterator.h>
#include <tessaline/core/model/IWeatherIterator.h>
#include <tessaline/platform/automation/DateParts.h>
#include <tessaline/readers/pro/ProSurvey.h>
#include "tests/platform/automation/ErrorNumberOf.h"
#include "tests/readers/txb830/SurveyFileFixture.h"

namespace tesl {
namespace {

Text Fixture(const Text& name) { return DataFile("pro", name); }

Ref<ProSurvey> Open(const Text& path) {
    auto survey = ProSurvey::Create();
    survey->OpenSurvey(path);
    return survey;
}

// Returns the ids in reading order, or an empty list when the survey has no profile. The size is
// checked first because GetItem on an empty profile iterator gives null, which could not be asked
// for its points.
std::vector<Long> PointIds(const Ref<ProSurvey>& survey) {
    std::vector<Long> ids;
    auto profiles = survey->ProfileCenterlines();
    if (profiles->Size() == 0) return ids;
    auto points = profiles->GetItem(0)->Points();
    while (auto point = points->GetNext()) ids.push_back(point->Id());
    return ids;
}

const Text kInvalidDataRecord =
    "Invalid Data Record. PRO data record must contain a station, easting, northing, elevation, and code values "
    "separated by spaces.";

using ProSurveyTest = SurveyFileTest;

TEST_F(ProSurveyTest, EachDataLineGivesAPointOfTheOneProfile) {
    auto survey = Open(Fixture("points.pro"));
    EXPECT_TRUE(survey->Errors()->IsEmpty());
    EXPECT_EQ(survey->SurveyDate(), DateSerial(2001, 12, 5));
    auto profiles = survey->ProfileCenterlines();
    ASSERT_EQ(profiles->Size(), 1);
    auto profile = profiles->GetNext();
    // The profile keeps its own date whatever the T03 record says.
    EXPECT_EQ(profile->SurveyDate(), UndefinedDate);
    // Unset dates read as UndefinedDate, but unset numbers read as 0, so a 0 here does not show
    // that the file gave a value.
    EXPECT_EQ(profile->WaterSurfaceTime(), UndefinedDate);
    EXPECT_EQ(profile->WaterSurfaceElevation(), 0);
    EXPECT_EQ(profile->StartX(), 0);
    EXPECT_EQ(profile->Station(), 0);
    EXPECT_FALSE(profile->Benchmark());
    EXPECT_FALSE(profile->Gage());

    struct Expected {
        Double station, x, y, z;
        const char* code;
        const char* description;
    };
    // The five columns are station, easting, northing, elevation and code. Only the code may be
    // left out, and then both it and its description are empty.
    const Expected expected[] = {
        {12.5, 35.1, 65.2, 5.31, "GR", "GROUND SHOT"},
        {20, 40, 70, 6, "", ""},             // four values: no code
        {30, 45, 75, 6.5, "MH", "Manhole"},  // values after the fifth are ignored
    };
    auto points = profile->Points();
    ASSERT_EQ(points->Size(), 3);
    for (Long id = 0; id < 3; ++id) {
        SCOPED_TRACE(id);
        const Expected& e = expected[id];
        auto point = points->GetNext();
        EXPECT_EQ(point->Id(), id);
        // The tag is the id written as text, counted from 0; PRO lines carry no tag of their own.
        EXPECT_EQ(point->PointTag(), std::to_string(id));
        EXPECT_EQ(point->Station(), e.station);
        EXPECT_EQ(point->X(), e.x);
        EXPECT_EQ(point->Y(), e.y);
        EXPECT_EQ(point->Z(), e.z);
        EXPECT_EQ(point->Code(), e.code);
        EXPECT_EQ(point->CodeDescription(), e.description);
        EXPECT_EQ(point->LateralOffset(), 0);
        EXPECT_EQ(point->BaselineOffset(), 0);
        EXPECT_EQ(point->VerticalAdjustment(), 0);
    }
}

TEST_F(ProSurveyTest, BadDataLinesAreReportedAtTheirOwnLinesAndGiveNoPoint) {
    auto survey = Open(Fixture("bad-lines.pro"));
    const std::vector<Finding> expected = {
        {3, 1, kInvalidDataRecord},
        {5, 1, "Invalid Numeric Value : abc"},
        {7, 1, kInvalidDataRecord},  // a "T" line after the first data line is a data line
    };
    // Compares the whole queue in order, so an extra or repeated message fails the test as well as
    // a missing one.
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);
    // Ids stay consecutive because a rejected line uses none up: the points around the bad lines
    // are 0 and 1.
    EXPECT_EQ(PointIds(survey), (std::vector<Long>{0, 1}));
    // The late "T" line is not taken as a header record either, so it sets no title.
    EXPECT_EQ(survey->Title(), "");
}

TEST_F(ProSurveyTest, ATabIsReportedOncePerRecordAtTheLineThatHoldsIt) {
    auto survey = Open(Fixture("tab.pro"));
    const std::vector<Finding> expected = {
        {2, 1, "PRO files may not tabs."},  // the T07 record, which is read all the same
        {5, 1, "PRO files may not tabs."},  // the data block, which begins on line 3
        {5, 1, kInvalidDataRecord},
        {6, 1, kInvalidDataRecord},  // a line of a tab alone: no second tab message for the block
    };
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);
    // The tab in the T07 record is reported but does not cost the survey its title.
    EXPECT_EQ(survey->Title(), "BAYOU LAFOURCHE CROSS SECTIONS MILE 32 TO 34");
    EXPECT_EQ(PointIds(survey), (std::vector<Long>{0, 1, 2}));
}

TEST_F(ProSurveyTest, AT04RecordNeeds51Characters) {
    auto survey = Open(Fixture("t04.pro"));
    const std::vector<Finding> expected = {
        {1, 1, "Header record T04 must contain at least 50 characters"},
        {3, 1, "Header record T04 must contain at least 50 characters"},
    };
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);
}

TEST_F(ProSurveyTest, RealisticFilesReadWithoutErrors) {
    struct Case {
        Text path;
        Long points;
    };
    const Case cases[] = {{Fixture("lafourche.pro"), 24}, {ExampleFile("sample.pro"), 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto survey = Open(c.path);
        EXPECT_EQ(DrainFindings(survey->Errors()), std::vector<Finding>{});
        auto points = survey->ProfileCenterlines()->GetItem(0)->Points();
        // Without the count, a profile with no points would skip the loop below and pass
        // unnoticed.
        EXPECT_EQ(points->Size(), c.points);
        // Stations must rise strictly from point to point, and starting at 0 also requires the
        // first one to be positive.
        Double station = 0;
        while (auto point = points->GetNext()) {
            EXPECT_GT(point->Station(), station);
            station = point->Station();
            EXPECT_EQ(point->CodeDescription(), "CENTERLINE");
        }
    }
}

TEST_F(ProSurveyTest, AFileThatCannotBeOpenedRaisesToTheCaller) {
    // The error leaves OpenSurvey instead of being queued, since Open then returns no survey whose
    // queue could be read.
    EXPECT_EQ(ErrorNumberOf([&] { Open(Fixture("no-such-file.pro")); }), FileNotFound);
}

}  // namespace
}  // namespace tesl
