/*
 * Reads small survey files through TXB830Survey and checks what becomes of their section blocks:
 * the points of the data lines, the section line of the A01 record, the readings of the A02
 * record, and the findings for text that does not convert. OpenSurvey does the reading, so a test
 * opens its file first and then looks at the listed sections and at the queue behind Errors(). A
 * finding holds a line, a severity (1 for an error, 0 for a warning) and a description. Point ids
 * count over the whole file, so expected ids depend on the sections before.
 */
#include <gtest/gtest.h>

#include <vector>

#include <tessaline/core/model/ICrossSectionIterator.h>
#include <tessaline/core/model/IGageIterator.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/core/model/IVerticalControlIterator.h>
#include <tessaline/platform/automation/DateParts.h>
#include <tessaline/readers/txb830/TXB830CrossSection.h>
#include <tessaline/readers/txb830/TXB830Survey.h>
#include "tests/readers/txb830/SurveyFileFixture.h"

namespace tesl {
namespace {

// Text that does not convert is not raised from here: it waits in survey->Errors() once OpenSurvey
// has returned.
Ref<TXB830Survey> Open(const Text& name) {
    auto survey = TXB830Survey::Create();
    survey->OpenSurvey(DataFile("txb830", name));
    return survey;
}

// CrossSections leaves out a section that ended up without points, so an index into the result
// counts listed sections, not blocks of the file.
std::vector<Ref<ICrossSection>> Sections(const Ref<TXB830Survey>& survey) {
    std::vector<Ref<ICrossSection>> sections;
    auto listed = survey->CrossSections();
    while (auto section = listed->GetNext()) sections.push_back(section);
    return sections;
}

// An A02 time has hours and minutes only, so the seconds are 0: the time 930 on 5 December 2001 is
// At(2001, 12, 5, 9, 30).
Date At(int year, int month, int day, int hour, int minute) {
    return CombineDateTime(DateSerial(year, month, day), TimeSerial(hour, minute, 0));
}

using TXB830CrossSectionTest = SurveyFileTest;

TEST_F(TXB830CrossSectionTest, PointsComeFromTheSlotsOfTheDataLines) {
    auto survey = Open("sections.830");
    const auto sections = Sections(survey);
    ASSERT_EQ(sections.size(), 2u);  // the third section has no point
    struct Expected {
        Long id;
        Double x, y, z;
        const char* code;
        const char* description;
        Double station;
        Double lateral;
    };
    // Station and lateral offset are measured from the section's own line. The first line runs
    // from (0, 0) to (10, 0), so the station is x and the lateral offset the size of y: point 2 at
    // (5, 3) gives 5 and 3. The second runs from (100, 100) to (100, 200), so point 6 at (100.5,
    // 110) gives 110 - 100 = 10 and 0.5.
    const std::vector<std::vector<Expected>> expected = {
        {
            {0, 0, 1, 5.1, "GR", "GROUND SHOT", 0, 1},
            {1, 2.5, -1, 4.2, "GR", "GROUND SHOT", 2.5, 1},
            {2, 5, 3, 3, "WE", "Water edge", 5, 3},
            {3, 5, -3, 2.9, "WE", "Water edge", 5, 3},  // the side of the line is not kept
            {4, 8, 0.5, 4, "MH", "Manhole", 8, 0.5},    // the 9999999 in the third slot ends the line
            {5, 10, 0, 5.5, "ZZ", "", 10, 0},
        },
        {
            {6, 100.5, 110, 6.25, "GR", "GROUND SHOT", 10, 0.5},  // ids run on across sections
            {7, 99, 195, 6.75, "GR", "GROUND SHOT", 95, 1},
        },
    };
    for (std::size_t s = 0; s < sections.size(); ++s) {
        auto points = sections[s]->Points();
        // Must hold before the loop, which uses each GetNext() result without testing it.
        ASSERT_EQ(points->Size(), static_cast<Long>(expected[s].size()));
        for (const Expected& e : expected[s]) {
            SCOPED_TRACE(e.id);
            auto point = points->GetNext();
            EXPECT_EQ(point->Id(), e.id);
            EXPECT_EQ(point->PointTag(), std::to_string(e.id));
            EXPECT_EQ(point->X(), e.x);
            EXPECT_EQ(point->Y(), e.y);
            EXPECT_EQ(point->Z(), e.z);
            EXPECT_EQ(point->Code(), e.code);
            // The value domain describes GR, the folder's code table WE and MH. ZZ gets an empty
            // description, and the empty queue checked at the end shows that an unknown code is no
            // finding.
            EXPECT_EQ(point->CodeDescription(), e.description);
            EXPECT_EQ(point->Station(), e.station);
            EXPECT_EQ(point->BaselineOffset(), e.station);
            // Worked out from the coordinates, so a last-digit rounding difference is allowed
            // here; the other values must match exactly.
            EXPECT_DOUBLE_EQ(point->LateralOffset(), e.lateral);
            EXPECT_EQ(point->VerticalAdjustment(), 0);
        }
    }
    EXPECT_TRUE(survey->Errors()->IsEmpty());
}

TEST_F(TXB830CrossSectionTest, TheSectionLineComesFromTheA01Record) {
    auto survey = Open("sections.830");
    const auto sections = Sections(survey);
    ASSERT_EQ(sections.size(), 2u);
    struct Expected {
        Double startX, startY, stopX, stopY, station;
        const char* altName;
        Double geodeticAzimuth, gridAzimuth;
    };
    // The geodetic azimuth is turned into decimal degrees with three places: 123 + 45/60 +
    // 30.5/3600 = 123.75847, kept as 123.758. The grid azimuth follows from the two end points,
    // clockwise from the y axis, so a line along x gives 90.
    const Expected expected[] = {
        {0, 0, 10, 0, 1250, "LF-12.50", 123.758, 90},  // 123 degrees 45 minutes 30.5 seconds
        {100, 100, 100, 200, 1300, "LF-13.00", 0, 0},  // a line along the y axis has grid azimuth 0
    };
    for (std::size_t s = 0; s < sections.size(); ++s) {
        SCOPED_TRACE(expected[s].altName);
        const auto& section = sections[s];
        EXPECT_EQ(section->StartX(), expected[s].startX);
        EXPECT_EQ(section->StartY(), expected[s].startY);
        EXPECT_EQ(section->StopX(), expected[s].stopX);
        EXPECT_EQ(section->StopY(), expected[s].stopY);
        EXPECT_EQ(section->Station(), expected[s].station);
        EXPECT_EQ(section->AltName(), expected[s].altName);
        EXPECT_EQ(section->GeodeticAzimuth(), expected[s].geodeticAzimuth);
        EXPECT_EQ(section->GridAzimuth(), expected[s].gridAzimuth);
        EXPECT_EQ(section->SurveyDate(), DateSerial(2004, 3, 15));  // the survey's date without an A02
        EXPECT_EQ(section->WaterSurfaceTime(), DateSerial(2004, 3, 15));
        EXPECT_EQ(section->WaterSurfaceElevation(), 0);
        EXPECT_FALSE(section->Benchmark());
        EXPECT_FALSE(section->Gage());
        EXPECT_EQ(section->RangeName(), "");
        EXPECT_EQ(section->Description(), "");
        EXPECT_EQ(section->BaselineIntersectX(), UndefinedValue);
        EXPECT_EQ(section->BaselineIntersectY(), UndefinedValue);
    }
    // The section without points still gives its benchmark and gage.
    EXPECT_EQ(survey->VerticalControls()->GetItem(1)->Name(), "BM LF-17");
    // Benchmarks and gages are numbered from 1 in GetItem, cross sections and points from 0.
    EXPECT_EQ(survey->Gages()->GetItem(1)->Name(), "RCL01");
}

TEST_F(TXB830CrossSectionTest, TheA02RecordGivesTheBenchmarkAndTheGageReading) {
    auto survey = Open("readings.830");
    const auto sections = Sections(survey);
    ASSERT_EQ(sections.size(), 4u);
    struct Expected {
        const char* benchmark;  // empty: none
        Boolean permanent;
        Double measuredElevation;
        Date date;
        Double waterSurface;
    };
    // One row per section, in file order. An unusable time leaves the date alone, and an unusable
    // date leaves the survey's date. Neither is a finding here, as the end of the test checks,
    // whereas the time 25:75 in the next test is reported.
    const Expected expected[] = {
        {"BM LF-17", true, 12.345, At(2001, 12, 5, 14, 30), 2.41},
        {"BM 22", false, UndefinedValue, At(2001, 12, 5, 9, 30), 0},  // "TBM:"; time 930
        {"BM 33", false, 8.1, DateSerial(2001, 12, 6), 0},            // "pbm:"; a time that is no number
        {"", false, 0, DateSerial(2004, 3, 15), 0},                   // no valid date: the survey's date
    };
    for (std::size_t s = 0; s < sections.size(); ++s) {
        SCOPED_TRACE(s);
        const auto& section = sections[s];
        EXPECT_EQ(section->SurveyDate(), expected[s].date);
        EXPECT_EQ(section->WaterSurfaceTime(), expected[s].date);
        EXPECT_EQ(section->WaterSurfaceElevation(), expected[s].waterSurface);
        EXPECT_FALSE(section->Gage());  // the gage is the reader's to list
        auto benchmark = section->Benchmark();
        if (*expected[s].benchmark == '\0') {
            EXPECT_FALSE(benchmark);
            continue;
        }
        ASSERT_TRUE(benchmark);
        EXPECT_EQ(benchmark->Name(), expected[s].benchmark);
        EXPECT_EQ(benchmark->IsPermanent(), expected[s].permanent);
        EXPECT_EQ(benchmark->MeasuredElevation(), expected[s].measuredElevation);
        // Datum and epoch are header values (T02 and T03), not part of the A02 record, so every
        // benchmark of this file has the same ones.
        EXPECT_EQ(benchmark->VerticalDatum(), "NAVD88");
        EXPECT_EQ(benchmark->Epoch(), "2004.65");
        EXPECT_EQ(benchmark->SurveyDate(), UndefinedDate);
    }
    auto gages = survey->Gages();
    ASSERT_EQ(gages->Size(), 2);
    auto first = gages->GetItem(1);
    EXPECT_EQ(first->Name(), "RCL01");
    EXPECT_EQ(first->WaterSurfaceElevation(), 2.41);
    EXPECT_EQ(first->MeasurementDate(), At(2001, 12, 5, 14, 30));
    auto second = gages->GetItem(2);
    EXPECT_EQ(second->Name(), "RCL02");
    // The gage keeps the undefined markers where the sections do not: the last three sections give
    // 0 as water surface, and all four give a real date.
    EXPECT_EQ(second->WaterSurfaceElevation(), UndefinedValue);
    EXPECT_EQ(second->MeasurementDate(), UndefinedDate);
    EXPECT_TRUE(survey->Errors()->IsEmpty());
}

TEST_F(TXB830CrossSectionTest, ConversionsThatCannotBeMadeAreReportedAndTheReadingGoesOn) {
    auto survey = Open("bad-conversions.830");
    const Text undefinedLaterals =
        "Lateral offsets undefined: the section line's start and stop points coincide or did not read, or no A01 "
        "record comes before this line.";
    const std::vector<Finding> expected = {
        {2, 1, "Invalid Azimuth. Azimuth should be written as DDDMMSS.s starting in column 36 : "},
        {4, 1, "Invalid Azimuth. Azimuth should be written as DDDMMSS.s starting in column 36 : 12345"},
        {6, 1, "Invalid Azimuth. Azimuth should be written as DDDMMSS.s starting in column 36 : 12A4530.5"},
        {9, 1, "Invalid date and time of reading : 12/05/2001 25:75. The date is used alone."},
        {11, 1, undefinedLaterals},
        {15, 1, undefinedLaterals},
    };
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);

    const auto sections = Sections(survey);
    // None of these findings costs a section: all seven are listed.
    ASSERT_EQ(sections.size(), 7u);
    for (std::size_t s = 0; s < 3; ++s) {
        EXPECT_EQ(sections[s]->GeodeticAzimuth(), UndefinedValue);
        // The grid azimuth needs only the end points, so it is there even when the written azimuth
        // is not readable.
        EXPECT_EQ(sections[s]->GridAzimuth(), 90);
    }
    // Three decimals again: an azimuth written 0453010.5 would be 45 + 30/60 + 10.5/3600 =
    // 45.5029, kept as 45.503.
    EXPECT_EQ(sections[3]->GeodeticAzimuth(), 45.503);
    EXPECT_EQ(sections[3]->SurveyDate(), DateSerial(2001, 12, 5));
    // The points before the A01 record keep no lateral offset; the one after it has its own. The
    // 9999999 on the block's first line did not close the block.
    std::vector<Double> laterals;
    auto points = sections[4]->Points();
    while (auto point = points->GetNext()) laterals.push_back(point->LateralOffset());
    EXPECT_EQ(laterals, (std::vector<Double>{UndefinedValue, UndefinedValue, 1}));
    // A grid azimuth of 0 does not prove a usable section line: this section has it, yet its point
    // has no lateral offset.
    EXPECT_EQ(sections[5]->GridAzimuth(), 0);
    EXPECT_EQ(sections[5]->Points()->GetItem(0)->LateralOffset(), UndefinedValue);
    // Sections 0 to 3 hold one point each (ids 0 to 3), section 4 three (4 to 6) and section 5 one
    // (7), so the next id is 8. Points without a lateral offset take ids like the others.
    EXPECT_EQ(sections[6]->Points()->GetItem(0)->Id(), 8);
}

TEST_F(TXB830CrossSectionTest, TabsInABlockAreWarnedOfAndTheLineIsReadOn) {
    auto survey = Open("tabs.830");
    // Severity 0: the line with the tab is still read, and its point is counted below.
    const std::vector<Finding> expected = {{4, 0, "TXB830 files may not contain tabs. Tab found in column 12."}};
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);  // the tab in the T07 record is not reported
    EXPECT_EQ(survey->Title(), "BAYOU LAFOURCHE CROSS SECTIONS MILE 32 TO 34");
    EXPECT_EQ(survey->CrossSections()->GetItem(0)->Points()->Size(), 1);
}

// A data line ends before its coordinates start in column 81: its points are left out, and
// reported when it holds any, since it may be a line cut short. It takes no ids.
TEST_F(TXB830CrossSectionTest, OnlyDataLinesOf81CharactersOrMoreAreRead) {
    // Eleven characters come first, then four slots of 17: offset (8), elevation (7) and code (2).
    // The slots fill columns 12 to 79, and one blank makes 80.
    const Text fourPoints = "XS0001  D01    2.00   4.50GR    4.00   4.00GR    6.00   3.50GR    8.00   3.00GR ";
    ASSERT_EQ(fourPoints.size(), 80u);
    struct Case {
        const char* name;
        Text line;
        std::vector<Finding> expected;
    };
    const Case cases[] = {
        {"80 characters, four points", fourPoints, {{2, 1, NotReadBeforeCoordinates("4 points")}}},
        {"cut inside slot 2", fourPoints.substr(0, 50), {{2, 1, NotReadBeforeCoordinates("3 points")}}},
        {"a code alone", "XS0001  D01" + Text(15, ' ') + "GR", {{2, 1, NotReadBeforeCoordinates("1 point")}}},
        {"points, then the end marker", "XS0001  D01    2.00   4.50GR    4.00   4.00GR 9999999",
         {{2, 1, NotReadBeforeCoordinates("2 points")}}},
        {"the end marker alone", "XS0001  D05 9999999", {}},
        {"blanks", Text(60, ' '), {}},
    };
    // The first six characters are left to the caller, so one record serves both XS0001 and
    // XS0002. With them in front, the azimuth starts in column 36 and the start easting field in
    // column 81.
    const Text rangeLine = "  A01 RANGE LINE             0453010.5     1250.00       LF-12.50                 0.00"
                           "        0.00       10.00        0.00\r\n";
    // A one-point line of the next section, read whole: its point is the file's first.
    const Text fullLine = "XS0002  D01    2.00   4.50GR 9999999" + Text(44, ' ') + "        2.00        1.00\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto survey = TXB830Survey::Create();
        survey->OpenSurvey(tables.Write("short.830", "XS0001" + rangeLine + c.line + "\r\nXS0001  D09 9999999\r\n" +
                                                         "XS0002" + rangeLine + fullLine));
        EXPECT_EQ(DrainFindings(survey->Errors()), c.expected);
        const auto sections = Sections(survey);
        ASSERT_EQ(sections.size(), 1u);
        ASSERT_EQ(sections[0]->Points()->Size(), 1);
        EXPECT_EQ(sections[0]->Points()->GetItem(0)->Id(), 0);
    }

    // Padded to 81 characters, the four-point line is read, but has no coordinates to give:
    // each is reported, and its points are left out.
    auto survey = Open("line-length.830");
    EXPECT_EQ(survey->CrossSections()->Size(), 0);
    const std::vector<Finding> findings = DrainFindings(survey->Errors());
    ASSERT_EQ(findings.size(), 16u);
    EXPECT_EQ(findings.front(), (Finding{2, 1, NotReadBeforeCoordinates("4 points")}));
    // The value quoted after the colon is the single blank in column 81, all that the line has of
    // its first coordinate field.
    EXPECT_EQ(findings[1], (Finding{5, 1, "Invalid Numeric Value :  "}));
    EXPECT_EQ(findings[2], (Finding{5, 1, "Northing Parse Error: No value specified for numeric attribute."}));
    EXPECT_EQ(findings[4], (Finding{5, 1, "Easting Parse Error: No value specified for numeric attribute."}));
    for (std::size_t k = 1; k < findings.size(); ++k) EXPECT_EQ(findings[k].line, 5);
}

}  // namespace
}  // namespace tesl
