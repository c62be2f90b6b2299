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
#include "tests/readers/qj/QJFiles.h"

namespace tesl {
namespace {

using QJReadingGoesOn = QJSurveyFixture;

Text ExampleFolder() { return std::filesystem::weakly_canonical(TESSALINE_TEST_DATA "/../../examples").string(); }

std::vector<Text> ExampleLines() {
    std::ifstream in(ExampleFolder() + "/AMT2107.qj", std::ios::binary);
    const Text bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<Text> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", start);
        lines.push_back(bytes.substr(start, end - start));
        start = end == Text::npos ? bytes.size() : end + 2;
    }
    return lines;
}

Text JoinedLines(const std::vector<Text>& lines) {
    Text bytes;
    for (const Text& line : lines) bytes += line + "\r\n";
    return bytes;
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
    // The example survey as edited, read beside the example's baseline file.
    Ref<QJSurvey> OpenEdited(const std::vector<Text>& lines) {
        std::filesystem::copy_file(ExampleFolder() + "/AMT2107.bl", folder.Path("AMT2107.bl"),
                                   std::filesystem::copy_options::overwrite_existing);
        return Open(folder.Write("AMT2107.qj", JoinedLines(lines)));
    }

    ScratchFolder folder;
};

// A stray area record after the header fails for want of an open area: it alone is left out,
// reported at its own line, and the rest of the survey reads as without it.
TEST_F(ExampleEdits, AStrayAreaRecordIsLeftOutAndEverythingAfterItIsRead) {
    std::vector<Text> lines = ExampleLines();
    auto whole = OpenEdited(lines);
    const std::vector<Finding> wholeFindings = DrainFindings(whole->Errors());
    const SurveyContent expected = ContentOf(*whole);
    ASSERT_EQ(expected.sections.size(), 3u);
    ASSERT_FALSE(expected.areas.empty());

    lines.insert(lines.begin() + 10, "#A10");
    auto stray = OpenEdited(lines);
    std::vector<Finding> findings = {{11, 1, RuntimeErrorText(ObjectNotSet)}};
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

// Without its declaration the area's records fail each at its line, and its points go where
// data lines go: to the misc shot still open. Nothing else of the survey is lost.
TEST_F(ExampleEdits, AnAreaWithoutItsDeclarationLosesNothingElse) {
    std::vector<Text> lines = ExampleLines();
    auto whole = OpenEdited(lines);
    const std::vector<Finding> wholeFindings = DrainFindings(whole->Errors());
    const SurveyContent expected = ContentOf(*whole);

    const auto declaration = std::find(lines.begin(), lines.end(), "#A01 BORROW PIT 3A");
    ASSERT_NE(declaration, lines.end());
    const std::size_t areaStart = static_cast<std::size_t>(declaration - lines.begin());
    lines.erase(declaration);
    std::vector<Long> refused;
    std::vector<Text> areaPoints;
    for (std::size_t i = areaStart; i < lines.size(); ++i) {
        if (lines[i].starts_with("#A")) refused.push_back(static_cast<Long>(i) + 1);
        if (!lines[i].empty() && lines[i][0] != '#') areaPoints.push_back(lines[i]);
    }
    ASSERT_EQ(refused.size(), 3u);  // #A10, #A02 and #A03
    auto edited = OpenEdited(lines);

    // The whole file's problems all come before the area.
    std::vector<Finding> findings = wholeFindings;
    for (const Finding& finding : findings) ASSERT_LT(finding.line, refused.front());
    for (Long line : refused) findings.push_back({line, 1, RuntimeErrorText(ObjectNotSet)});
    EXPECT_EQ(DrainFindings(edited->Errors()), findings);

    const SurveyContent content = ContentOf(*edited);
    ExpectSameApartFromAreasAndShots(content, expected);
    EXPECT_TRUE(content.areas.empty());
    // The shots of the whole file, then one per point of the area with the open shot's
    // description.
    ASSERT_EQ(content.shots.size(), expected.shots.size() + areaPoints.size());
    EXPECT_TRUE(std::equal(expected.shots.begin(), expected.shots.end(), content.shots.begin()));
    const Text description = expected.shots.back().substr(0, expected.shots.back().find(": "));
    EXPECT_EQ(content.shots.back(), description + ": 416 3432527.85 665836.36 6");
}

// Every record that needs an open area fails without one, at its line, and the next record is
// read: the area records' codes 02, 03 and 10 and above.
TEST_F(QJReadingGoesOn, AreaRecordsWithoutAnOpenAreaFailAlone) {
    ScratchFolder folder;
    for (const char* record : {"#A02 POND", "#A03 ISLAND", "#A10 NOTE", "#A99 NOTE"}) {
        SCOPED_TRACE(record);
        auto survey = Open(folder.Write("stray.qj", JoinedLines({"#H02 5/3/2005", "#X01 0 0 100 0 0+00 A", "1,0,10,1",
                                                                  "2,0,20,1", record, "3,0,30,1", "#H05 READ"})));
        EXPECT_EQ(DrainFindings(survey->Errors()), (std::vector<Finding>{{5, 1, RuntimeErrorText(ObjectNotSet)}}));
        EXPECT_EQ(survey->JobNumber(), "READ");
        auto sections = Items(survey->CrossSections());
        ASSERT_EQ(sections.size(), 1u);
        // The data line after the refused record goes to the section still open.
        EXPECT_EQ(sections[0]->Points()->Size(), 3);
    }
}

// A coordinate that overflows the arithmetic costs its feature (a section or a profile,
// reported at its declaration) or its point (a shot, reported at its block's line), nothing more.
TEST_F(QJReadingGoesOn, AnOverflowingCoordinateCostsOnlyItsFeatureOrPoint) {
    auto survey = OpenFixture("overflow.qj");
    const Text overflow = RuntimeErrorText(Overflow);
    EXPECT_EQ(DrainFindings(survey->Errors()),
              (std::vector<Finding>{{2, 1, overflow}, {18, 1, overflow}, {8, 1, overflow}}));
    std::vector<Text> sections, profiles, shots;
    for (const auto& section : Items(survey->CrossSections())) sections.push_back(section->AltName());
    for (const auto& profile : Items(survey->ProfileCenterlines())) profiles.push_back(profile->AltName());
    for (const auto& shot : Items(survey->MiscShotPoints())) shots.push_back(shot->Point()->PointTag());
    EXPECT_EQ(sections, std::vector<Text>{"NEAR"});
    EXPECT_EQ(profiles, std::vector<Text>{"SHORT"});
    EXPECT_EQ(shots, (std::vector<Text>{"9", "11", "12"}));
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
    // Records failed on the way, and the reading went on past them.
    const Text noOpenArea = RuntimeErrorText(ObjectNotSet);
    EXPECT_TRUE(std::any_of(findings.begin(), findings.end(),
                            [&](const Finding& finding) { return finding.description == noOpenArea; }));
    for (const Finding& finding : findings) {
        ASSERT_GE(finding.line, 1) << finding.description;
        ASSERT_LE(finding.line, kLines) << finding.description;
    }
}

}  // namespace
}  // namespace tesl
