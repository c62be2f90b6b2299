#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include <tessaline/core/model/IAreaRing.h>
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
#include "tests/platform/system/ScratchFolder.h"
#include "tests/readers/qj/QJBoundedEdits.h"
#include "tests/readers/qj/QJFiles.h"

namespace tesl {
namespace {

using QJReadingGoesOn = QJSurveyFixture;

Text ExampleFolder() { return std::filesystem::weakly_canonical(TESSALINE_TEST_DATA "/../../examples").string(); }

std::vector<Text> ExampleLines(const Text& name = "AMT2107.qj") {
    std::ifstream in(ExampleFolder() + "/" + name, std::ios::binary);
    const Text bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<Text> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", start);
        lines.push_back(bytes.substr(start, end - start));
        start = end == Text::npos ? bytes.size() : end + 2;
    }
    return lines;
}

Text PointText(const Ref<ISurveyPoint>& point) {
    return point->PointTag() + " " + FormatNumber(point->X()) + " " + FormatNumber(point->Y()) + " " +
           FormatNumber(point->Z());
}

// One text per object of a kind, in the survey's order.
struct SurveyContent {
    std::vector<Text> sections, profiles, shots, areas, benchmarks, gages, crew, equipment, weather;
    Date endDate;
};

SurveyContent ContentOf(QJSurvey& survey) {
    SurveyContent content;
    auto points = [](const Ref<ISurveyPointIterator>& iterator) {
        Text text;
        while (auto point = iterator->GetNext()) text += "; " + PointText(point);
        return text;
    };
    auto sections = survey.CrossSections();
    while (auto section = sections->GetNext()) {
        content.sections.push_back(section->AltName() + points(section->Points()));
    }
    auto profiles = survey.ProfileCenterlines();
    while (auto profile = profiles->GetNext()) {
        content.profiles.push_back(profile->AltName() + points(profile->Points()));
    }
    auto shots = survey.MiscShotPoints();
    while (auto shot = shots->GetNext()) {
        content.shots.push_back(shot->Description() + ": " + PointText(shot->Point()));
    }
    auto areas = survey.Areas();
    while (auto area = areas->GetNext()) {
        content.areas.push_back(area->AltName() + points(area->AreaRing()->SurveyPoints()));
    }
    auto benchmarks = survey.VerticalControls();
    while (auto benchmark = benchmarks->GetNext()) content.benchmarks.push_back(benchmark->Name());
    auto gages = survey.Gages();
    while (auto gage = gages->GetNext()) content.gages.push_back(gage->Name());
    auto crew = survey.CrewMembers();
    while (auto member = crew->GetNext()) content.crew.push_back(member->Name());
    auto equipment = survey.Equipment();
    while (auto item = equipment->GetNext()) {
        content.equipment.push_back(item->Instrument() + " " + item->Description());
    }
    auto weather = survey.Weather();
    while (auto observation = weather->GetNext()) content.weather.push_back(observation->CloudConditions());
    content.endDate = survey.SurveyEndDate();
    return content;
}

void ExpectSameApartFromAreasAndShots(const SurveyContent& content, const SurveyContent& expected) {
    EXPECT_EQ(content.sections, expected.sections);
    EXPECT_EQ(content.profiles, expected.profiles);
    EXPECT_EQ(content.benchmarks, expected.benchmarks);
    EXPECT_EQ(content.gages, expected.gages);
    EXPECT_EQ(content.crew, expected.crew);
    EXPECT_EQ(content.equipment, expected.equipment);
    EXPECT_EQ(content.weather, expected.weather);
    EXPECT_EQ(content.endDate, expected.endDate);
}

class ExampleEdits : public QJReadingGoesOn {
protected:
    // The example survey as edited, read beside the example's baseline file or the one given.
    Ref<QJSurvey> OpenEdited(const std::vector<Text>& lines,
                             const std::vector<Text>& baseline = ExampleLines("AMT2107.bl")) {
        folder.Write("AMT2107.bl", JoinedLines(baseline));
        return Open(folder.Write("AMT2107.qj", JoinedLines(lines)));
    }

    ScratchFolder folder;
};

// One slip in the example costs what it broke and nothing more, reported at its own line: a
// data line that is no point costs that point; a section whose start and stop coincide keeps
// its points, unmeasured, and is reported once, at its declaration; a declaration led by a tab
// is a data line that gives no point, so the points after it go to the feature before it (and
// a profile's records after it find no profile).
TEST_F(ExampleEdits, AnEditedLineCostsWhatItBrokeAlone) {
    struct Edit {
        const char* name;
        std::size_t line;
        Text text;
        std::vector<Finding> findings;
        std::vector<Long> pointCounts;
    };
    const Text afterTab = " after a tab, a record must start its line, line not read : ";
    const Edit edits[] = {
        {"an easting that is no number",
         84,
         "107,665450.57,abc,12.68,BB",
         {{84, 1, "Non-Numeric Easting Value in Coordinate:107,665450.57,abc,12.68,BB"}},
         {12, 13, 13}},
        {"too few values",
         84,
         "107,665450.57,3432958.99",
         {{84, 1, "Coordinate has less than the minimum # of attributes :107,665450.57,3432958.99"}},
         {12, 13, 13}},
        {"a range line without length",
         92,
         "#X01 3432630.42 666050.00 3432630.42 666050.00 8+54 XS-2",
         {{92, 1, "Cross-section range line end points must have different coordinates"}},
         {13, 13, 13}},
        {"a tab before a cross section's declaration",
         92,
         "\t#X01 3432630.42 666050.00 3433230.42 666050.00 8+54 XS-2",
         {{92, 1, "Record code #X01" + afterTab + "#X01 3432630.42 666050.00 3433230.42 666050.00 8+54 XS-2"}},
         {26, 13}},
        {"a tab before the profile's declaration",
         130,
         "\t#P01 3433069.47 665301.69 101.98 THALWEG",
         {{130, 1, "Record code #P01" + afterTab + "#P01 3433069.47 665301.69 101.98 THALWEG"},
          {131, 1,
           "Water Surface Time (#P03) specified out of order. #P03 records must be recorded after #P01 records."},
          {132, 1,
           "Water Surface Elevation (#P04) specified out of order. #P04 records must be recorded after #P01 "
           "records."}},
         {13, 13, 22}},
    };
    std::vector<Text> lines = ExampleLines();
    auto whole = OpenEdited(lines);
    const std::vector<Finding> wholeFindings = DrainFindings(whole->Errors());
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        std::vector<Text> edited = lines;
        edited[edit.line - 1] = edit.text;
        auto survey = OpenEdited(edited);
        std::vector<Finding> findings = wholeFindings;
        for (const Finding& finding : edit.findings) {
            findings.insert(std::upper_bound(findings.begin(), findings.end(), finding,
                                             [](const Finding& a, const Finding& b) { return a.line < b.line; }),
                            finding);
        }
        EXPECT_EQ(DrainFindings(survey->Errors()), findings);
        std::vector<Long> pointCounts;
        for (const auto& section : Items(survey->CrossSections())) pointCounts.push_back(section->Points()->Size());
        EXPECT_EQ(pointCounts, edit.pointCounts);
    }
}

// The line with its comma-separated field replaced by the value.
Text WithField(const Text& line, std::size_t field, const Text& value) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < field; ++i) start = line.find(',', start) + 1;
    return line.substr(0, start) + value + line.substr(line.find(',', start));
}

void ExpectSameContent(const SurveyContent& content, const SurveyContent& expected) {
    ExpectSameApartFromAreasAndShots(content, expected);
    EXPECT_EQ(content.shots, expected.shots);
    EXPECT_EQ(content.areas, expected.areas);
}

// A coordinate or elevation of a magnitude no survey reaches costs its data line alone, reported
// at that line with the value as written: the section, the profile, the area (with its hole and
// island inside the corners left) and the shots read as if the line were not there, so no point
// carries the value.
TEST_F(ExampleEdits, AValueOutOfRangeCostsItsLineAlone) {
    struct Place {
        const char* name;
        std::size_t line;
        std::size_t field;  // 1 northing, 2 easting, 3 elevation
        const char* value;  // as the message names it
    };
    const Place places[] = {
        {"cross-section point 105", 82, 2, "Easting"},
        {"profile point 202", 134, 1, "Northing"},
        {"area corner 402", 168, 2, "Easting"},
        {"misc shot 302", 146, 3, "Elevation"},
    };
    const std::vector<Text> lines = ExampleLines();
    const std::vector<Finding> wholeFindings = DrainFindings(OpenEdited(lines)->Errors());
    for (const Place& place : places) {
        std::vector<Text> withoutLine = lines;
        withoutLine.erase(withoutLine.begin() + static_cast<std::ptrdiff_t>(place.line - 1));
        auto absent = OpenEdited(withoutLine);
        const SurveyContent expectedContent = ContentOf(*absent);
        const std::vector<Text> expectedFeatures = FeatureTexts(*absent);
        for (const Text value : {"1e308", "-1e308", "10000000000"}) {
            SCOPED_TRACE(Text(place.name) + " " + value);
            std::vector<Text> edited = lines;
            Text& line = edited[place.line - 1];
            line = WithField(line, place.field, value);
            auto survey = OpenEdited(edited);
            const Finding finding{static_cast<Long>(place.line), 1,
                                  "Out of Range " + Text(place.value) + " Value " + value + " in Coordinate:" + line};
            std::vector<Finding> findings = wholeFindings;
            findings.insert(std::upper_bound(findings.begin(), findings.end(), finding,
                                             [](const Finding& a, const Finding& b) { return a.line < b.line; }),
                            finding);
            EXPECT_EQ(DrainFindings(survey->Errors()), findings);
            ExpectSameContent(ContentOf(*survey), expectedContent);
            EXPECT_EQ(FeatureTexts(*survey), expectedFeatures);
        }
    }
}

// What the survey took from its baseline: each section's crossing and its points' stations and
// offsets, each profile point's station.
std::vector<Text> BaselineValuesOf(QJSurvey& survey) {
    std::vector<Text> values;
    auto stations = [&](const Ref<ISurveyPointIterator>& points) {
        while (auto point = points->GetNext()) {
            values.push_back(point->PointTag() + " " + FormatNumber(point->Station()) + " " +
                             FormatNumber(point->BaselineOffset()));
        }
    };
    auto sections = survey.CrossSections();
    while (auto section = sections->GetNext()) {
        values.push_back(section->AltName() + " " + FormatNumber(section->BaselineIntersectX()) + " " +
                         FormatNumber(section->BaselineIntersectY()));
        stations(section->Points());
    }
    auto profiles = survey.ProfileCenterlines();
    while (auto profile = profiles->GetNext()) stations(profile->Points());
    return values;
}

// A baseline point of a magnitude no survey reaches costs its record alone: the survey is
// measured along the rest of the baseline, as if the record were not there.
TEST_F(ExampleEdits, ABaselinePointOutOfRangeCostsItsRecordAlone) {
    const std::vector<Text> lines = ExampleLines();
    const std::vector<Text> baseline = ExampleLines("AMT2107.bl");
    const auto place = std::find(baseline.begin(), baseline.end(), "#B01 3432930.00,666400.00,1207.68,BL PI 2");
    ASSERT_NE(place, baseline.end());
    const std::size_t index = static_cast<std::size_t>(place - baseline.begin());
    std::vector<Text> withoutRecord = baseline;
    withoutRecord.erase(withoutRecord.begin() + static_cast<std::ptrdiff_t>(index));
    auto absent = OpenEdited(lines, withoutRecord);
    const std::vector<Finding> expectedFindings = DrainFindings(absent->Errors());
    const std::vector<Text> expectedValues = BaselineValuesOf(*absent);
    ASSERT_EQ(absent->CrossSections()->Size(), 3);
    for (const Text record : {"#B01 1e308,666400.00,1207.68,BL PI 2", "#B01 3432930.00,-1e308,1207.68,BL PI 2",
                              "#B01 3432930.00,666400.00,1e308,BL PI 2"}) {
        SCOPED_TRACE(record);
        std::vector<Text> edited = baseline;
        edited[index] = record;
        auto survey = OpenEdited(lines, edited);
        EXPECT_EQ(DrainFindings(survey->Errors()), expectedFindings);
        EXPECT_EQ(BaselineValuesOf(*survey), expectedValues);
    }
}

// A number that a record takes as a coordinate, an elevation, a station or a vertical adjustment,
// of a magnitude no survey reaches, reads as one that did not parse: it is reported at its line,
// naming the field, the value as written and the record, and the survey is read as with "abc"
// there: a benchmark or gage without that value, a range line that measures nothing, a profile
// without its start, a #V09 that adjusts nothing.
TEST_F(ExampleEdits, ARecordValueOutOfRangeReadsAsOneThatDidNotParse) {
    const std::vector<Text> lines = ExampleLines();
    for (const QJBoundedEdit& edit : kQJBoundedEdits) {
        const Long line = static_cast<Long>(edit.line);
        std::vector<Text> unparsed = lines;
        unparsed[edit.line - 1] = WithBoundedValue(edit.text, "abc");
        auto unread = OpenEdited(unparsed);
        const std::vector<Finding> unreadFindings = DrainFindings(unread->Errors());
        const SurveyContent unreadContent = ContentOf(*unread);
        const std::vector<Text> unreadValues = BaselineValuesOf(*unread);
        for (const Text value : {"1e308", "-1e308", "10000000000"}) {
            SCOPED_TRACE(WithBoundedValue(edit.text, value));
            std::vector<Text> edited = lines;
            edited[edit.line - 1] = WithBoundedValue(edit.text, value);
            auto survey = OpenEdited(edited);
            std::vector<Finding> findings = unreadFindings;
            const auto parsed =
                std::find(findings.begin(), findings.end(), Finding{line, 1, "Invalid Numeric Value : abc"});
            ASSERT_NE(parsed, findings.end());
            *parsed = {line, 1, WithBoundedValue(edit.outOfRange, value)};
            EXPECT_EQ(DrainFindings(survey->Errors()), findings);
            ExpectSameContent(ContentOf(*survey), unreadContent);
            EXPECT_EQ(BaselineValuesOf(*survey), unreadValues);
        }
    }
}

// A stray area record after the header is refused for want of an open area: it alone is left
// out, reported at its own line, and the rest of the survey reads as without it.
TEST_F(ExampleEdits, AStrayAreaRecordIsLeftOutAndEverythingAfterItIsRead) {
    std::vector<Text> lines = ExampleLines();
    auto whole = OpenEdited(lines);
    const std::vector<Finding> wholeFindings = DrainFindings(whole->Errors());
    const SurveyContent expected = ContentOf(*whole);
    ASSERT_EQ(expected.sections.size(), 3u);
    ASSERT_FALSE(expected.areas.empty());

    lines.insert(lines.begin() + 10, "#A10");
    auto stray = OpenEdited(lines);
    std::vector<Finding> findings = {{11, 1, "#A10 (description) needs an open survey area: no #A01 before it"}};
    for (Finding finding : wholeFindings) {
        if (finding.line > 10) ++finding.line;
        findings.push_back(finding);
    }
    EXPECT_EQ(DrainFindings(stray->Errors()), findings);
    const SurveyContent content = ContentOf(*stray);
    ExpectSameApartFromAreasAndShots(content, expected);
    EXPECT_EQ(content.shots, expected.shots);
    EXPECT_EQ(content.areas, expected.areas);
    EXPECT_EQ(stray->JobNumber(), whole->JobNumber());
}

// Without its declaration the area's records are refused each at its line, and its points go
// nowhere, each reported at its line: not to the misc shots open before. Nothing else of the
// survey is lost.
TEST_F(ExampleEdits, AnAreaWithoutItsDeclarationLosesNothingElse) {
    std::vector<Text> lines = ExampleLines();
    auto whole = OpenEdited(lines);
    const std::vector<Finding> wholeFindings = DrainFindings(whole->Errors());
    const SurveyContent expected = ContentOf(*whole);

    const auto declaration = std::find(lines.begin(), lines.end(), "#A01 BORROW PIT 3A");
    ASSERT_NE(declaration, lines.end());
    const std::size_t areaStart = static_cast<std::size_t>(declaration - lines.begin());
    lines.erase(declaration);
    // The whole file's problems all come before the area.
    std::vector<Finding> findings = wholeFindings;
    for (const Finding& finding : findings) ASSERT_LT(finding.line, static_cast<Long>(areaStart) + 1);
    std::size_t refused = 0;
    for (std::size_t i = areaStart; i < lines.size(); ++i) {
        const Long line = static_cast<Long>(i) + 1;
        const Text& text = lines[i];
        if (text.starts_with("#A")) {
            ++refused;
            const Text record = text.substr(0, 4);
            const Text part = record == "#A02" ? "hole" : record == "#A03" ? "island" : "description";
            findings.push_back({line, 1, record + " (" + part + ") needs an open survey area: no #A01 before it"});
        } else if (!text.empty() && text[0] != '#' && text[0] != ';') {
            findings.push_back({line, 1, kNoFeatureForPoint});
        }
    }
    ASSERT_EQ(refused, 3u);  // #A10, #A02 and #A03
    auto edited = OpenEdited(lines);
    EXPECT_EQ(DrainFindings(edited->Errors()), findings);

    const SurveyContent content = ContentOf(*edited);
    ExpectSameApartFromAreasAndShots(content, expected);
    EXPECT_TRUE(content.areas.empty());
    EXPECT_EQ(content.shots, expected.shots);
}

// A hole, island or description record with no area open is refused by name, and leaves
// nothing open: the feature open before it is closed and keeps its points, and the data lines
// after it, up to the next declaration, each go nowhere, reported at their own lines.
TEST_F(QJReadingGoesOn, AreaRecordsWithoutAnOpenAreaLeaveNothingOpen) {
    struct Refused {
        Text record;
        Text message;
    };
    const Refused refusals[] = {
        {"#A02 POND", "#A02 (hole) needs an open survey area: no #A01 before it"},
        {"#A03 ISLAND", "#A03 (island) needs an open survey area: no #A01 before it"},
        {"#A10 NOTE", "#A10 (description) needs an open survey area: no #A01 before it"},
        {"#A99 NOTE", "#A99 (description) needs an open survey area: no #A01 before it"},
    };
    struct OpenBefore {
        Text declaration;
        std::vector<Text> features;
    };
    ScratchFolder folder;
    const OpenBefore openBefore[] = {
        {"#M01 SHOTS", {"X B: 30 31", "M: 10 11"}},
        {"#X01 0 0 100 0 0+00 A", {"X A: 10 11", "X B: 30 31"}},
    };
    for (const OpenBefore& open : openBefore) {
        for (const Refused& refused : refusals) {
            SCOPED_TRACE(open.declaration + ", " + refused.record);
            auto survey = Open(folder.Write("stray.qj", JoinedLines({
                                                              "#H02 5/3/2005",
                                                              open.declaration,
                                                              "10,0,10,1",
                                                              "11,0,20,1",
                                                              refused.record,
                                                              "20,0,60,1",
                                                              "; between",
                                                              "21,0,70,1",
                                                              "#X01 0 0 100 0 1+00 B",
                                                              "30,0,10,1",
                                                              "31,0,20,1",
                                                          })));
            const std::vector<Finding> expected = {
                {5, 1, refused.message}, {6, 1, kNoFeatureForPoint}, {8, 1, kNoFeatureForPoint}};
            EXPECT_EQ(DrainFindings(survey->Errors()), expected);
            EXPECT_EQ(FeatureTexts(*survey), open.features);
        }
    }
}

// A coordinate that nothing can be computed with costs what it makes unreadable and nothing
// more, reported at its own line: in a range line, the measuring along it (the section keeps its
// points, in survey order); in a data line, that line, the profile and the shots keeping the rest.
TEST_F(QJReadingGoesOn, AnOverflowingCoordinateCostsOnlyWhatItMakesUnreadable) {
    auto survey = OpenFixture("overflow.qj");
    EXPECT_EQ(DrainFindings(survey->Errors()),
              (std::vector<Finding>{{2, 1, "Out of Range End X Value 1e308 in #X01 data record :0 0 1e308 0 0+00 FAR"},
                                    {10, 1, "Out of Range Easting Value 1e308 in Coordinate:6,0,1e308,1.0"},
                                    {14, 1, "Out of Range Elevation Value 1e308 in Coordinate:9,0,0,1e308"}}));
    EXPECT_EQ(FeatureTexts(*survey), (std::vector<Text>{"X FAR: 1 2", "X NEAR: 3 4", "P LONG: 5 7", "M: 8 10"}));
    auto far = survey->CrossSections()->GetNext();
    auto points = far->Points();
    while (auto point = points->GetNext()) EXPECT_EQ(point->Station(), UndefinedValue) << point->PointTag();
    EXPECT_EQ(survey->JobNumber(), "READ TO THE END");
}

// Lines of random text, records and data lines among them, are read to the last line: no
// problem ends the reading (one that did would be queued without a line).
TEST_F(QJReadingGoesOn, RandomLinesAreReadToTheLastLine) {
    std::mt19937 random(20261218);
    const auto pick = [&](std::initializer_list<const char*> choices) {
        return Text(*(choices.begin() + std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)));
    };
    const auto word = [&] {
        return pick({"0", "1", "12.5", "-3", "1e308", "-1e308", "10+50", "x", "NAN", "5/3/2005", "930", "+-0.05",
                     ",", ",,", "BM1", "99999999999999999999"});
    };
    constexpr int kLines = 3000;
    std::vector<Text> lines;
    for (int i = 0; i < kLines; ++i) {
        Text line;
        switch (std::uniform_int_distribution<int>(0, 3)(random)) {
            case 0:
            case 1:
                line = "#" + pick({"H", "C", "E", "I", "W", "X", "P", "M", "A", "V", "T", "G", "B", "Z"}) +
                       pick({"01", "02", "03", "04", "05", "07", "09", "10", "17", "99", "1 ", "x"});
                break;
            case 2:
                line = pick({";", "", "\t#A02"});
                break;
            default:
                break;
        }
        const int words = std::uniform_int_distribution<int>(0, 7)(random);
        for (int w = 0; w < words; ++w) line += pick({" ", ",", ""}) + word();
        lines.push_back(line);
    }
    ScratchFolder folder;
    auto survey = Open(folder.Write("random.qj", JoinedLines(lines)));
    EXPECT_EQ(survey->LineNumber(), kLines);
    const std::vector<Finding> findings = DrainFindings(survey->Errors());
    // Records were refused on the way, and the reading went on past them.
    EXPECT_TRUE(std::any_of(findings.begin(), findings.end(), [](const Finding& finding) {
        return finding.description.find("needs an open survey area") != Text::npos;
    }));
    for (const Finding& finding : findings) {
        ASSERT_GE(finding.line, 1) << finding.description;
        ASSERT_LE(finding.line, kLines) << finding.description;
    }
}

}  // namespace
}  // namespace tesl
