/*
 * Checks TXB830Survey at the level of the whole file: which header records count, where a section
 * block starts and ends, how benchmarks and gages are gathered, which custom codes are known, and
 * what happens when the file cannot be opened. Findings made while reading are queued by
 * OpenSurvey, but duplicate warnings are queued by each call of VerticalControls() and Gages().
 * The tests therefore drain the queue at chosen points: a drain before those calls sees reading
 * errors only, and a drain after them sees the duplicates as well.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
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
#include <tessaline/readers/txb830/TXB830Survey.h>
#include "tests/platform/automation/ErrorNumberOf.h"
#include "tests/readers/txb830/PlacedLine.h"
#include "tests/readers/txb830/SurveyFileFixture.h"

namespace tesl {
namespace {

Text Fixture(const Text& name) { return DataFile("txb830", name); }

// An error raised by OpenSurvey passes through to the caller, which the test of files that cannot
// be opened relies on.
Ref<TXB830Survey> OpenSurveyAt(const Text& path) {
    auto survey = TXB830Survey::Create();
    survey->OpenSurvey(path);
    return survey;
}

// Runs the iterator to its end. GetItem still works afterwards, as the test of duplicates needs.
std::vector<Text> BenchmarkNames(const Ref<IVerticalControlIterator>& benchmarks) {
    std::vector<Text> names;
    while (auto benchmark = benchmarks->GetNext()) names.push_back(benchmark->Name());
    return names;
}

std::vector<Double> GageWaterSurfaces(const Ref<IGageIterator>& gages) {
    std::vector<Double> values;
    while (auto gage = gages->GetNext()) values.push_back(gage->WaterSurfaceElevation());
    return values;
}

using TXB830SurveyTest = SurveyFileTest;

TEST_F(TXB830SurveyTest, ShortHeaderRecordsAreReportedAndKeepTheEarlierValues) {
    auto survey = OpenSurveyAt(Fixture("short-headers.830"));
    EXPECT_EQ(survey->OriginalFileName(), "FIRST.830");  // line 2 leaves its blank columns from 73 on
    EXPECT_EQ(survey->SurveyOrder(), "2");
    EXPECT_EQ(survey->JobNumber(), "2004-117");
    EXPECT_EQ(survey->SurveyDate(), Date());  // no T03 read: date value 0
    EXPECT_EQ(survey->Projection(), "");
    EXPECT_EQ(survey->Contractor(), "");            // a T05 of 20 characters is ignored
    EXPECT_EQ(survey->Location(), "AB");            // a T06 of 21 characters gives columns 20 and 21
    EXPECT_EQ(survey->CrossSections()->Size(), 0);  // the T09 line is a section of no lines
    // Only T01, T02 and T03 report a record that is too short. The short T05 and T06 records
    // checked above leave no finding.
    const std::vector<Finding> expected = {
        {2, 1,
         "Header record T01 is invalid. Filename should start in column 20, order in column 50, and hoziontal "
         "datum in column 75."},
        {4, 1,
         "Header record T02 is invalid. Job should start in column 20, units in column 50, and vertical datum in "
         "column 75."},
        {5, 1,
         "Header record T03 is invalid. Survey date should start in column 20, zone in column 50, epoch in column 75."},
    };
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);
}

TEST_F(TXB830SurveyTest, AnInvalidSurveyDateIsReportedAtItsLineAndUndefined) {
    auto survey = OpenSurveyAt(Fixture("bad-date.830"));
    // UndefinedDate means a date was given but could not be read; with no T03 record read at all,
    // the survey date is Date(), value 0.
    EXPECT_EQ(survey->SurveyDate(), UndefinedDate);
    // The projection comes from the same T03 record, so a bad date does not stop the rest of that
    // record from being read.
    EXPECT_EQ(survey->Projection(), "1702");
    EXPECT_EQ(survey->JobNumber(), "2004-117");
    const std::vector<Finding> expected = {{2, 1, "Invalid Date String: Invalid Date Value : 13/45/2004"}};
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);
}

TEST_F(TXB830SurveyTest, AnyLineNotBeginningWithCapitalTStartsABlockUpToTheClosingLine) {
    auto survey = OpenSurveyAt(Fixture("blocks.830"));
    // The T02 and T05 records lie inside blocks (after a blank line and a lower-case "t" line);
    // the T06 record after the second block is read.
    EXPECT_EQ(survey->OriginalFileName(), "BLF0412.830");
    EXPECT_EQ(survey->JobNumber(), "");
    EXPECT_EQ(survey->Contractor(), "");
    EXPECT_EQ(survey->Location(), "BAYOU LAFOURCHE AT RACELAND, LA");
    auto sections = survey->CrossSections();
    ASSERT_EQ(sections->Size(), 2);
    for (Long i = 0; i < 2; ++i) {
        auto section = sections->GetItem(i);
        // Without a date of its own a section takes the survey's, which is still value 0 here
        // because no T03 record was read.
        EXPECT_EQ(section->SurveyDate(), Date());
        // The lines caught in the blocks would hold 4 + 1 + 2 points, but lines that are not read
        // take no ids. Each section's own point thus gets the next number, 0 and then 1.
        EXPECT_EQ(section->Points()->GetItem(0)->Id(), i);
    }
    // Read as data lines, the lines caught in the blocks end before the coordinates, with text
    // where points stand: what they would hold is reported as not read.
    const std::vector<Finding> expected = {
        {3, 1, NotReadBeforeCoordinates("4 points")},
        {6, 1, NotReadBeforeCoordinates("1 point")},
        {7, 1, NotReadBeforeCoordinates("2 points")},
    };
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);
}

TEST_F(TXB830SurveyTest, ABlockTheFileEndsInsideIsDroppedAndReportedAtItsFirstLine) {
    auto survey = OpenSurveyAt(Fixture("unterminated.830"));
    // The block that was closed before the cut is kept; only the open one is lost.
    EXPECT_EQ(survey->CrossSections()->Size(), 1);
    const std::vector<Finding> expected = {
        {4, 1, "Section block not read: the file ends before the line holding 9999999 that closes it."}};
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);
}

TEST_F(TXB830SurveyTest, BlankLinesAfterTheLastBlockAreDroppedSilently) {
    auto survey = OpenSurveyAt(Fixture("trailing-blank.830"));
    EXPECT_EQ(survey->CrossSections()->Size(), 1);
    // A blank line opens a block like any other line not beginning with T, yet a last block of
    // nothing but blank lines is not reported as unterminated.
    EXPECT_TRUE(survey->Errors()->IsEmpty());
}

TEST_F(TXB830SurveyTest, EqualBenchmarksAndGagesAreListedOnceAndWarnedOfOnEveryCall) {
    auto survey = OpenSurveyAt(Fixture("duplicates.830"));
    // The second pass shows that the lists stay the same and the warnings come back. Draining at
    // the end of each pass keeps the first pass's warnings out of the second.
    for (int call = 1; call <= 2; ++call) {
        SCOPED_TRACE(call);
        auto benchmarks = survey->VerticalControls();
        EXPECT_EQ(BenchmarkNames(benchmarks), (std::vector<Text>{"BM 7", "BM 7"}));
        // Name and elevation are compared together: BM 7 at 10.0 and BM 7 at 10.01 are two
        // benchmarks.
        EXPECT_EQ(benchmarks->GetItem(1)->MeasuredElevation(), 10.0);
        EXPECT_FALSE(benchmarks->GetItem(1)->IsPermanent());  // the first of the equal ones stays
        EXPECT_EQ(benchmarks->GetItem(2)->MeasuredElevation(), 10.01);
        EXPECT_EQ(GageWaterSurfaces(survey->Gages()), (std::vector<Double>{2.4, 2.55}));
        const std::vector<Finding> expected = {{11, 0, "Duplicate Benchmark"}, {11, 0, "Duplicate Gage"}};
        EXPECT_EQ(DrainFindings(survey->Errors()), expected);
    }
}

// The benchmark times this gathering on larger surveys.
TEST_F(TXB830SurveyTest, ManyDistinctBenchmarksAndGagesAreEachGatheredOnce) {
    // Every benchmark and gage reading is named by two neighbouring sections.
    constexpr int kSections = 2000;
    Text file;
    for (int i = 0; i < kSections; ++i) {
        // Integer division pairs the sections: 0 and 1 give reading 0, 2 and 3 give 1, and 1998
        // and 1999 give 999.
        const Text reading = std::to_string(i / 2);
        // The water surface is right-aligned to end in column 92: one digit starts at 86 + 7 - 1 =
        // 92, three digits at 90.
        file += Placed({{1, "XS0001"}, {9, "A02"}, {13, "TBM:"}, {18, "BM " + reading}, {54, "10.000"}, {71, "RCL01"},
                        {86 + 7 - reading.size(), reading}, {101, "03/15/2004"}, {120, "0900"}}) +
                "\r\n" + "XS0001  D09 9999999\r\n";
    }
    auto survey = OpenSurveyAt(tables.Write("many.830", file));
    // Repeats are looked for when the lists are asked for and not while reading, so the queue is
    // still empty here.
    ASSERT_TRUE(survey->Errors()->IsEmpty());

    std::vector<Text> names;
    std::vector<Double> waterSurfaces;
    for (int n = 0; n < kSections / 2; ++n) {
        names.push_back("BM " + std::to_string(n));
        waterSurfaces.push_back(n);
    }
    // The order is that of first mention in the file, so the names must come out as BM 0 to BM
    // 999.
    EXPECT_EQ(BenchmarkNames(survey->VerticalControls()), names);
    EXPECT_EQ(GageWaterSurfaces(survey->Gages()), waterSurfaces);
    // One warning for each section that repeats its neighbour's benchmark and gage.
    std::map<Text, int> warnings;
    for (const Finding& finding : DrainFindings(survey->Errors())) {
        EXPECT_EQ(finding.severity, 0) << finding.description;
        ++warnings[finding.description];
    }
    // 2000 sections name 1000 different benchmarks and 1000 different gage readings, which leaves
    // 1000 repeats of each.
    EXPECT_EQ(warnings, (std::map<Text, int>{{"Duplicate Benchmark", kSections / 2}, {"Duplicate Gage", kSections / 2}}));
}

TEST_F(TXB830SurveyTest, CustomCodesAreThoseOfTheFoldersCodeTable) {
    auto survey = OpenSurveyAt(Fixture("header-only.830"));
    EXPECT_TRUE(survey->HasCustomCode("MH"));
    EXPECT_EQ(survey->GetCustomCode("MH"), "Manhole");
    EXPECT_EQ(survey->GetCustomCode("WE"), "Water edge");
    // Known to the value domain only.
    EXPECT_FALSE(survey->HasCustomCode("GR"));
    // Asking for a code that is not in the table gives empty text and raises nothing.
    EXPECT_EQ(survey->GetCustomCode("GR"), "");
    // MH and WE; the questions about GR above added no entry.
    EXPECT_EQ(survey->CodeDictionary().Count(), 2);
}

TEST_F(TXB830SurveyTest, AFileThatCannotBeOpenedRaisesToTheCaller) {
    EXPECT_EQ(ErrorNumberOf([&] { OpenSurveyAt(Fixture("no-such-file.830")); }), FileNotFound);
    // The path of a folder instead of a file raises a different error from a missing file.
    EXPECT_EQ(ErrorNumberOf([&] { OpenSurveyAt(tables.Path()); }), PathFileAccessError);
}

TEST_F(TXB830SurveyTest, RealisticFilesReadWithoutErrors) {
    struct Case {
        Text path;
        Long sections;
        Long benchmarks;
        Long gages;
    };
    // Neighbouring sections tied to the same benchmark give one duplicate warning each.
    const Case cases[] = {
        {Fixture("lafourche.830"), 3, 2, 3},
        {ExampleFile("sample.830"), 6, 3, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto survey = OpenSurveyAt(c.path);
        // Has to come before VerticalControls() and Gages() are called, since their duplicate
        // warnings would otherwise be in this list.
        EXPECT_EQ(DrainFindings(survey->Errors()), std::vector<Finding>{});
        auto sections = survey->CrossSections();
        EXPECT_EQ(sections->Size(), c.sections);
        // Set once per file and not per section: ids must run from 0 without a gap through all
        // sections.
        Long nextId = 0;
        while (auto section = sections->GetNext()) {
            // The written azimuth and the one worked out from the end points should describe the
            // same direction, give or take half a degree.
            EXPECT_NEAR(section->GeodeticAzimuth(), section->GridAzimuth(), 0.5);
            auto points = section->Points();
            while (auto point = points->GetNext()) {
                EXPECT_EQ(point->Id(), nextId++);
                EXPECT_LT(point->LateralOffset(), 2.0);
            }
        }
        EXPECT_EQ(survey->VerticalControls()->Size(), c.benchmarks);
        EXPECT_EQ(survey->Gages()->Size(), c.gages);
        // Works because each section names one benchmark and no gage reading repeats: 3 - 2 = 1
        // warning for the first file, 6 - 3 = 3 for the second. A new case with repeated gages
        // would need another count.
        EXPECT_EQ(DrainFindings(survey->Errors()).size(), static_cast<std::size_t>(c.sections - c.benchmarks));
    }
}

}  // namespace
}  // namespace tesl
