/*
 * Reads one survey that mixes many kinds of record and checks the model built from it, so that
 * records which affect one another are tested together: baseline and offsets, gage and water
 * surface, code file and descriptions. The first test pins the values, the second the custom code
 * lookup, and the third compares whole readings under different line ends. For that comparison
 * Summary flattens a survey into lines of text with the help of the Describe functions, and two
 * readings count as alike when their lists are equal.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <tessaline/core/model/IAreaRing.h>
#include <tessaline/core/model/IAreaRingIterator.h>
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
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/automation/DateParts.h>
#include "tests/platform/system/ScratchFolder.h"
#include "tests/readers/qj/QJFiles.h"

namespace tesl {
namespace {

// A file with every kind of record, with "CODES.DAT" and its baseline "BDA.BL" beside it.
const Text kSurvey = "realistic/levee-survey.qj";

using QJRealisticSurvey = QJSurveyFixture;

// A point tagged 1 at elevation 8.54 with code TOE becomes "1 8.54 TOE Levee toe". Station and
// offsets are left out, so a test that depends on them has to check them itself.
Text Describe(const Ref<ISurveyPoint>& point) {
    return point->PointTag() + " " + FormatNumber(point->Z()) + " " + point->Code() + " " + point->CodeDescription();
}

// Runs the iterator to its end, so the caller has to pass one that still stands at its start. The
// order of the points is kept and takes part in every comparison.
std::vector<Text> Describe(const Ref<ISurveyPointIterator>& points) {
    std::vector<Text> texts;
    while (auto point = points->GetNext()) texts.push_back(Describe(point));
    return texts;
}

// What a reading gave, as lines of text: problems, values and every object with its points.
std::vector<Text> Summary(QJSurvey& survey) {
    std::vector<Text> lines;
    // Draining empties the survey's error queue, so a second Summary of the same survey would lack
    // these lines. The line number goes in first, which makes a miscounted line show up as a
    // difference.
    for (const Finding& f : DrainFindings(survey.Errors())) {
        lines.push_back(FormatLong(f.line) + " " + FormatLong(f.severity) + " " + f.description);
    }
    // The braced list needs a single element type, so the date goes in as its serial number in
    // text form.
    for (const Text& value : {survey.version(), survey.Title(), survey.Comments(), survey.JobNumber(),
                              survey.FieldBook(), FormatNumber(survey.SurveyEndDate().serial)}) {
        lines.push_back(value);
    }
    auto add = [&](const std::vector<Text>& texts) { lines.insert(lines.end(), texts.begin(), texts.end()); };
    auto sections = survey.CrossSections();
    // The iterator lives outside the loop because GetNext advances it; a null reference ends the
    // loop.
    while (auto section = sections->GetNext()) {
        lines.push_back(section->AltName() + " " + section->Description());
        add(Describe(section->Points()));
    }
    auto profiles = survey.ProfileCenterlines();
    while (auto profile = profiles->GetNext()) add(Describe(profile->Points()));
    auto shots = survey.MiscShotPoints();
    while (auto shot = shots->GetNext()) lines.push_back(shot->Description() + " " + Describe(shot->Point()));
    // Points of the area's own ring are added here, but its name and its internal rings are not,
    // so a difference in those would go unnoticed by the comparison.
    auto areas = survey.Areas();
    while (auto area = areas->GetNext()) add(Describe(area->AreaRing()->SurveyPoints()));
    auto benchmarks = survey.VerticalControls();
    while (auto benchmark = benchmarks->GetNext()) lines.push_back(benchmark->Name());
    auto gages = survey.Gages();
    while (auto gage = gages->GetNext()) lines.push_back(gage->Name());
    auto crew = survey.CrewMembers();
    while (auto member = crew->GetNext()) lines.push_back(member->Name());
    auto equipment = survey.Equipment();
    while (auto item = equipment->GetNext()) lines.push_back(item->Instrument() + " " + item->Description());
    auto weather = survey.Weather();
    while (auto observation = weather->GetNext()) lines.push_back(observation->CloudConditions());
    return lines;
}

TEST_F(QJRealisticSurvey, EveryRecordKindTakesItsPlace) {
    auto survey = OpenFixture(kSurvey);
    // The last cross section has a single point; it is dropped at the end of the file.
    EXPECT_EQ(DrainFindings(survey->Errors()),
              (std::vector<Finding>{{96, 1, "Prior Cross-section must have at least two points."}}));
    EXPECT_EQ(survey->version(), "QJ09");
    EXPECT_EQ(survey->Title(), "BAYOU DES ALLEMANDS LEVEE CROSS SECTIONS");
    EXPECT_EQ(survey->Comments(), "CHECKED AGAINST 2003 CONTROL");
    EXPECT_EQ(survey->Location(), "DES ALLEMANDS, LA");
    EXPECT_EQ(survey->SurveyOrder(), "SECOND");
    EXPECT_EQ(survey->HorizontalAccuracy(), 0.05);
    EXPECT_EQ(survey->FieldBook(), "FB 2107");
    // The first #V03 and #V04 give the survey's epoch and datum as well as the benchmark's.
    EXPECT_EQ(survey->VerticalDatum(), "NAVD88");
    EXPECT_EQ(survey->Epoch(), "2004.65");
    EXPECT_EQ(survey->SurveyEndDate(), DateSerial(2005, 5, 3));

    auto sections = Items(survey->CrossSections());
    // ASSERT rather than EXPECT: with a wrong count the indexing below would run past the end of
    // the vector.
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0]->AltName(), "XS-1");
    EXPECT_EQ(sections[0]->Station(), 1000);
    EXPECT_EQ(sections[0]->RangeName(), "RANGE 1");
    EXPECT_EQ(sections[0]->Description(), "UPSTREAM OF PUMP STATION");
    EXPECT_EQ(sections[0]->WaterSurfaceElevation(), 2.45);
    EXPECT_TRUE(sections[0]->Gage().IsNothing());  // an explicit water surface hides the gage
    // Points carry the vertical adjustment of #V09; codes are described by CODES.DAT first.
    EXPECT_EQ(Describe(sections[0]->Points()),
              (std::vector<Text>{"1 8.54 TOE Levee toe", "2 12.33 CL Levee centerline", "3 8.46 TOE Levee toe",
                                 "4 1.04 WS Water surface"}));
    // The second section still has its gage, so hiding it is decided section by section and not
    // for the whole survey.
    EXPECT_EQ(sections[1]->Gage()->Name(), "07380251");
    // The baseline runs north along easting 3498800, so the sections cross it 100 from their
    // start; a point's baseline offset is its station less 100.
    for (const auto& section : sections) {
        SCOPED_TRACE(section->AltName());
        EXPECT_EQ(section->BaselineIntersectX(), 3498800);
        // The crossing has the northing of the section's start because the range lines run square
        // to the north-south baseline.
        EXPECT_EQ(section->BaselineIntersectY(), section->StartY());
        for (const auto& point : Items(section->Points())) EXPECT_EQ(point->BaselineOffset(), point->Station() - 100);
    }
    // Pins one offset as a number, since the loop above would also pass for a section without
    // points. The first point is at station 10, and 10 - 100 = -90: points before the crossing are
    // negative.
    EXPECT_EQ(Items(sections[0]->Points())[0]->BaselineOffset(), -90);

    auto profiles = Items(survey->ProfileCenterlines());
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0]->AltName(), "LEVEE CL");
    EXPECT_EQ(profiles[0]->Description(), "LEVEE CENTERLINE");
    // Stationed along the baseline, whose stations are the northings less 511000; alone the
    // profile would run from its start station 950.
    auto profilePoints = Items(profiles[0]->Points());
    ASSERT_EQ(profilePoints.size(), 3u);
    // A point at northing 512000 should be stationed at 1000. Differences up to 0.5 pass, so this
    // tells the two ways of stationing apart but does not check precision.
    for (const auto& point : profilePoints) EXPECT_NEAR(point->Station(), point->Y() - 511000, 0.5);

    std::vector<Text> shots;
    // The two shots take their descriptions from different sources: MH from CODES.DAT, WV from the
    // value domain.
    for (const auto& shot : Items(survey->MiscShotPoints())) {
        shots.push_back(shot->Description() + ": " + Describe(shot->Point()));
    }
    EXPECT_EQ(shots, (std::vector<Text>{"PUMP STATION: 20 9.12 MH Pump station manhole",
                                        "PUMP STATION: 21 9.14 WV WATER VALVE"}));

    auto areas = Items(survey->Areas());
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0]->AltName(), "BORROW PIT");
    EXPECT_EQ(areas[0]->Description(), "WATER FILLED");
    EXPECT_EQ(areas[0]->AreaRing()->SurveyPoints()->Size(), 4);
    // The inner ring hangs on the area's ring and does not count as a second area, which is why
    // the list above has one entry.
    EXPECT_EQ(areas[0]->AreaRing()->InternalRings()->Size(), 1);

    auto benchmarks = Items(survey->VerticalControls());
    ASSERT_EQ(benchmarks.size(), 2u);
    EXPECT_EQ(benchmarks[0]->Name(), "BM 872 4130 A");
    EXPECT_EQ(benchmarks[0]->Easting(), 3498765.43);
    EXPECT_EQ(benchmarks[0]->Northing(), 512340.12);
    EXPECT_EQ(benchmarks[0]->Adjustment(), 0.02);
    EXPECT_EQ(benchmarks[1]->Name(), "TBM 1");
    EXPECT_EQ(benchmarks[1]->DocumentedElevation(), 7.101);

    auto gages = Items(survey->Gages());
    ASSERT_EQ(gages.size(), 1u);
    EXPECT_EQ(gages[0]->Code(), "USGS");
    EXPECT_EQ(gages[0]->WaterSurfaceElevation(), 2.41);
    // The gage is tied to the second benchmark, so a link that simply took the first one would
    // fail here.
    EXPECT_EQ(gages[0]->Benchmark()->Name(), "TBM 1");

    EXPECT_EQ(survey->CrewMembers()->Size(), 3);
    auto equipment = Items(survey->Equipment());
    ASSERT_EQ(equipment.size(), 2u);
    EXPECT_EQ(equipment[0]->Description(), "TOTAL STATION");
    EXPECT_EQ(equipment[1]->Description(), "2 M CARBON FIBER");
    auto weather = Items(survey->Weather());
    ASSERT_EQ(weather.size(), 1u);
    EXPECT_EQ(weather[0]->WindDirection(), "SE");
    // The baseline used for the offsets comes from its own file and does not fill the survey's own
    // list of baseline points.
    EXPECT_TRUE(survey->BaselinePoints()->empty());
}

TEST_F(QJRealisticSurvey, CustomCodesAreThoseOfCodesDat) {
    auto survey = OpenFixture(kSurvey);
    EXPECT_TRUE(survey->HasCustomCode("TOE"));
    EXPECT_EQ(survey->GetCustomCode("TOE"), "Levee toe");
    // Described by the value domain, but not a custom code.
    EXPECT_FALSE(survey->HasCustomCode("WV"));
    // No fallback to the value domain here: an unknown code gives empty text, and HasCustomCode
    // tells whether it exists.
    EXPECT_EQ(survey->GetCustomCode("WV"), "");
}

// The same survey with LF line ends, or without a line end after its last line, reads
// exactly as written with CR LF, line numbers included.
TEST_F(QJRealisticSurvey, ReadsAlikeWhateverTheLineEnds) {
    // Binary mode keeps the CR bytes on platforms whose text mode would translate them.
    std::ifstream in(QJFixturePath(kSurvey), std::ios::binary);
    const Text crlf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Text lf;
    for (char c : crlf) {
        if (c != '\r') lf += c;
    }
    // Cuts the final CR LF, so the fixture has to end in one; the line ends inside the text stay
    // CR LF.
    const Text unended = crlf.substr(0, crlf.size() - 2);

    // The expected side is itself a reading, so this test shows sameness, not correctness. The
    // temporary survey lives until the full expression ends, long enough for Summary to use the
    // reference.
    const std::vector<Text> expected = Summary(*OpenFixture(kSurvey));
    ScratchFolder folder;
    // The copy needs its companion files in the same folder, or descriptions, stations and
    // findings could differ for reasons other than line ends.
    folder.Write("CODES.DAT", "TOE;Levee toe\nCL;Levee centerline\nWS;Water surface\nMH;Pump station manhole\n");
    std::filesystem::copy_file(QJFixturePath("realistic/BDA.BL"), folder.Path("BDA.BL"));
    // std::pair deduces const char* for both names despite their different lengths, giving the
    // braced list its one element type.
    for (const auto& [name, bytes] : {std::pair{"LF", lf}, std::pair{"no end after the last line", unended}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Summary(*Open(folder.Write("levee-survey.qj", bytes))), expected);
    }
}

}  // namespace
}  // namespace tesl
