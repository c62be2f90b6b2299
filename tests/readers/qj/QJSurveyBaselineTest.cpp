#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <tessaline/core/model/ICrossSectionIterator.h>
#include <tessaline/core/model/IProfileCenterlineIterator.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/core/model/ITraversePoint.h>
#include <tessaline/core/model/ITraversePointIterator.h>
#include "tests/platform/system/AnotherUser.h"
#include "tests/platform/system/ScratchFolder.h"
#include "tests/readers/qj/QJFiles.h"

namespace tesl {
namespace {

// Surveys beside the baseline "line.bl": (0, 0), (100, 0), (200, 0) at stations 0, 100, 200.
Text SurveyBaselineFixture(const Text& name) { return QJFixturePath("baseline/" + name); }

using QJSurveyBaseline = QJSurveyFixture;

struct Offsets {
    Double station;
    Double baselineOffset;
};

std::vector<Offsets> PointOffsets(const Ref<ICrossSection>& section) {
    std::vector<Offsets> offsets;
    auto points = section->Points();
    while (auto point = points->GetNext()) offsets.push_back({point->Station(), point->BaselineOffset()});
    return offsets;
}

void ExpectOffsets(const Ref<ICrossSection>& section, const std::vector<Offsets>& expected) {
    SCOPED_TRACE(section->AltName());
    const std::vector<Offsets> offsets = PointOffsets(section);
    ASSERT_EQ(offsets.size(), expected.size());
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(offsets[i].station, expected[i].station);
        EXPECT_EQ(offsets[i].baselineOffset, expected[i].baselineOffset);
    }
}

TEST_F(QJSurveyBaseline, SectionsGetTheirCrossingAndPointsTheirOffsetFromIt) {
    auto survey = OpenFixture("baseline/offsets.qj");
    // The baseline step runs before the last section is closed: D is reported as missing the
    // baseline, then dropped for its single point.
    const std::vector<Finding> expected = {
        {-1, 0, "Cross-section (B) does not intersect baseline"},
        {-1, 0, "Cross-section (D) does not intersect baseline"},
        {24, 1, "Prior Cross-section must have at least two points."},
    };
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);

    auto sections = Items(survey->CrossSections());
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0]->BaselineIntersectX(), 40);
    EXPECT_EQ(sections[0]->BaselineIntersectY(), 0);
    // The crossing lies 20 from the start: offsets are the stations less 20.
    ExpectOffsets(sections[0], {{10, -10}, {20, 0}, {45, 25}});

    EXPECT_EQ(sections[1]->BaselineIntersectX(), UndefinedValue);
    EXPECT_EQ(sections[1]->BaselineIntersectY(), UndefinedValue);
    ExpectOffsets(sections[1], {{20, UndefinedValue}, {80, UndefinedValue}});

    // Behind the start the distance is negative, so the offsets grow by it.
    EXPECT_EQ(sections[2]->BaselineIntersectX(), 40);
    EXPECT_EQ(sections[2]->BaselineIntersectY(), 0);
    ExpectOffsets(sections[2], {{10, 40}, {20, 50}});
}

Text FixtureBytes(const Text& path) {
    std::ifstream in(path, std::ios::binary);
    return Text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A section whose range line measures nothing keeps its points in the order surveyed; its
// azimuth, crossing, stations and offsets stay undefined, and it is reported once, at its
// declaration: a line whose start and stop coincide (even on the baseline itself) by its own
// message, a line with an end that did not read by the parser's, since stations along a line to
// the no-value marker would be no stations. The sections around it are measured as usual.
TEST_F(QJSurveyBaseline, ASectionThatMeasuresNothingKeepsItsPointsUnmeasured) {
    const Text declared = "#X01 40 0 40 0 1+00 POINT";
    const struct {
        const char* name;
        Text declaration;
        Text message;
    } cases[] = {
        {"start and stop at one point", declared,
         "Cross-section range line end points must have different coordinates"},
        {"an unread start", "#X01 abc 0 40 0 1+00 POINT", "Invalid Numeric Value : abc"},
        {"an unread stop", "#X01 40 -20 40 ? 1+00 POINT", "Invalid Numeric Value : ?"},
    };
    const Text survey = FixtureBytes(SurveyBaselineFixture("no-length.qj"));
    ScratchFolder scratch;
    scratch.Write("line.bl", FixtureBytes(SurveyBaselineFixture("line.bl")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Text edited = survey;
        edited.replace(edited.find(declared), declared.size(), c.declaration);
        auto read = Open(scratch.Write("no-length.qj", edited));
        EXPECT_EQ(DrainFindings(read->Errors()), (std::vector<Finding>{{7, 1, c.message}}));
        auto sections = Items(read->CrossSections());
        ASSERT_EQ(sections.size(), 3u);
        ExpectOffsets(sections[0], {{10, -10}, {45, 25}});
        ExpectOffsets(sections[2], {{10, -10}, {45, 25}});

        const auto& point = sections[1];
        EXPECT_EQ(point->AltName(), "POINT");
        EXPECT_EQ(point->GridAzimuth(), UndefinedValue);
        EXPECT_EQ(point->BaselineIntersectX(), UndefinedValue);
        EXPECT_EQ(point->BaselineIntersectY(), UndefinedValue);
        const Offsets unmeasured{UndefinedValue, UndefinedValue};
        ExpectOffsets(point, {unmeasured, unmeasured, unmeasured});
        std::vector<Text> tags;
        auto points = point->Points();
        while (auto p = points->GetNext()) {
            tags.push_back(p->PointTag());
            EXPECT_EQ(p->LateralOffset(), UndefinedValue);
        }
        EXPECT_EQ(tags, (std::vector<Text>{"3", "4", "5"}));
    }
}

TEST_F(QJSurveyBaseline, ProfilesAreStationedAlongTheBaseline) {
    auto survey = OpenFixture("baseline/offsets.qj");
    auto profiles = Items(survey->ProfileCenterlines());
    ASSERT_EQ(profiles.size(), 1u);
    std::vector<Double> stations;
    for (const auto& point : Items(profiles[0]->Points())) stations.push_back(point->Station());
    // Without the baseline they would run 0, 50, 100, ... from the profile's start station.
    const std::vector<Double> expected = {10, 60, 110, 160, 210};
    ASSERT_EQ(stations.size(), expected.size());
    for (std::size_t i = 0; i < stations.size(); ++i) EXPECT_NEAR(stations[i], expected[i], 1e-9) << i;
}

// A profile that cannot be stationed along the baseline (run against its stationing, by the
// fallback or by the baseline points themselves, or too far away) is reported once, at its
// declaration, with the calculator's description, and keeps its points without stations; the
// features after it are all read.
TEST_F(QJSurveyBaseline, AProfileThatCannotBeStationedKeepsItsPointsUnstationed) {
    auto survey = OpenFixture("baseline/against.qj");
    const char* const mappingOrder =
        "Error in station mapping order. Check that baseline and profile run in the same direction.";
    const std::vector<Finding> expected = {
        {31, 0,
         "Survey Area Features (#A01, #A02, #A03) specified without Horizontal Accuray Record (#H17). Last point "
         "will be included in polygon rendering and may result in incorrect topology."},
        {7, 1, mappingOrder},
        {12, 1,
         "Unable to project baseline on centerline. Centerline may be located too far away. Usually this is because "
         "the baseline is associated with the wrong centerline or baseline and centerline coordinate reference system "
         "do not match."},
        {16, 1, mappingOrder},
        {36, 1, "Prior Cross-section must have at least two points."},
    };
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);
    auto profiles = Items(survey->ProfileCenterlines());
    ASSERT_EQ(profiles.size(), 4u);
    const struct {
        const char* name;
        std::vector<Text> tags;
    } unstationed[] = {
        {"BACKWARDS", {"10", "11", "12"}},
        {"AWAY", {"20", "21"}},
        {"REVERSED", {"80", "81", "82", "83", "84"}},
    };
    for (std::size_t i = 0; i < std::size(unstationed); ++i) {
        SCOPED_TRACE(unstationed[i].name);
        EXPECT_EQ(profiles[i]->AltName(), unstationed[i].name);
        std::vector<Text> tags;
        for (const auto& point : Items(profiles[i]->Points())) {
            tags.push_back(point->PointTag());
            EXPECT_EQ(point->Station(), UndefinedValue);
        }
        EXPECT_EQ(tags, unstationed[i].tags);
    }
    EXPECT_EQ(profiles[3]->AltName(), "ALONG");
    std::vector<Double> stations;
    for (const auto& point : Items(profiles[3]->Points())) stations.push_back(point->Station());
    ASSERT_EQ(stations.size(), 3u);
    for (std::size_t i = 0; i < stations.size(); ++i) EXPECT_NEAR(stations[i], 10 + 50.0 * i, 1e-9) << i;

    auto sections = Items(survey->CrossSections());
    ASSERT_EQ(sections.size(), 2u);
    ExpectOffsets(sections[0], {{10, -10}, {45, 25}});
    EXPECT_EQ(sections[1]->AltName(), "B");
    ExpectOffsets(sections[1], {{10, 40}, {20, 50}});
    EXPECT_EQ(survey->MiscShotPoints()->Size(), 1);
    EXPECT_EQ(survey->Areas()->Size(), 1);
    EXPECT_EQ(survey->SurveyEndDate(), survey->SurveyDate());
}

// A profile square across the baseline, beyond it, has all its points on one spot of the
// baseline: each is stationed there, and nothing is reported, since it runs in no direction
// along the baseline at all.
TEST_F(QJSurveyBaseline, AProfileAcrossTheBaselineIsStationedWhereItCrossesIt) {
    auto survey = OpenFixture("baseline/across.qj");
    EXPECT_EQ(DrainFindings(survey->Errors()), std::vector<Finding>{});
    auto profiles = Items(survey->ProfileCenterlines());
    ASSERT_EQ(profiles.size(), 1u);
    std::vector<Double> stations;
    for (const auto& point : Items(profiles[0]->Points())) stations.push_back(point->Station());
    EXPECT_EQ(stations, (std::vector<Double>{50, 50, 50}));
}

TEST_F(QJSurveyBaseline, WithoutABaselineNothingIsOffsetAndProfilesRunAlongThemselves) {
    struct Case {
        const char* file;
        std::vector<Finding> findings;
    };
    const Case cases[] = {
        {"missing.qj", {{7, 1, "Baseline File Not Found : " + SurveyBaselineFixture("nowhere.bl")}}},
        {"self.qj",
         {{4, 1, "Invalid baseline filename. #B00 record can not be the same as the survey file name."}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto survey = Open(SurveyBaselineFixture(c.file));
        EXPECT_EQ(DrainFindings(survey->Errors()), c.findings);
        auto sections = Items(survey->CrossSections());
        ASSERT_EQ(sections.size(), 1u);
        EXPECT_EQ(sections[0]->BaselineIntersectX(), UndefinedValue);
        ExpectOffsets(sections[0], {{10, UndefinedValue}, {45, UndefinedValue}});

        // Every later request reads again and reports again.
        EXPECT_TRUE(survey->Baseline().IsNothing());
        EXPECT_TRUE(survey->Baseline().IsNothing());
        const std::vector<Finding> twice = {c.findings[0], c.findings[0]};
        EXPECT_EQ(DrainFindings(survey->Errors()), twice);
    }
    auto profiles = Items(Open(SurveyBaselineFixture("missing.qj"))->ProfileCenterlines());
    ASSERT_EQ(profiles.size(), 1u);
    std::vector<Double> stations;
    for (const auto& point : Items(profiles[0]->Points())) stations.push_back(point->Station());
    EXPECT_EQ(stations, (std::vector<Double>{100, 105}));
}

TEST_F(QJSurveyBaseline, EveryRequestReadsTheBaselineFileAnew) {
    auto survey = OpenFixture("baseline/offsets.qj");
    DrainFindings(survey->Errors());
    EXPECT_EQ(survey->BaselineFileName(), SurveyBaselineFixture("line.bl"));
    auto first = survey->Baseline();
    auto second = survey->Baseline();
    ASSERT_FALSE(first.IsNothing());
    EXPECT_FALSE(first.Is(second));
    EXPECT_EQ(first->JobNumber(), "LINE");
    auto points = first->TraversePoints();
    ASSERT_EQ(points->Size(), 3);
    EXPECT_EQ(points->GetItem(2)->AltName(), "EAST END");
    EXPECT_EQ(points->GetItem(2)->StationName(), "2+00.00");
    // The baseline's own #B00 names a missing file: read for a survey it is not followed,
    // so nothing is reported anywhere.
    EXPECT_TRUE(first->Errors()->IsEmpty());
    EXPECT_TRUE(survey->Errors()->IsEmpty());
}

TEST_F(QJSurveyBaseline, WithoutB00ThereIsNoBaselineAndNoReport) {
    auto survey = OpenFixture("cross-sections.qj");
    DrainFindings(survey->Errors());
    EXPECT_EQ(survey->BaselineFileName(), "");
    EXPECT_TRUE(survey->Baseline().IsNothing());
    EXPECT_TRUE(survey->Errors()->IsEmpty());
    EXPECT_EQ(Items(survey->CrossSections())[0]->BaselineIntersectX(), UndefinedValue);
}

// The survey sits in "survey/" of a scratch folder; a baseline file lies beside it, another
// in the folder above and one in a folder below.
class QJSurveyBaselineName : public QJSurveyFixture {
protected:
    void SetUp() override {
        QJSurveyFixture::SetUp();
        std::filesystem::create_directories(scratch.Path("survey/inner"));
        scratch.Write("outside.bl", kBaseline);
        scratch.Write("survey/inner/below.bl", kBaseline);
        scratch.Write("survey/base.bl", kBaseline);
        scratch.Write("survey/Beside.BL", kBaseline);
        scratch.Write("survey/BESIDE.bl", kBaseline);
    }

    Ref<QJSurvey> OpenNaming(const Text& name) {
        return Open(scratch.Write("survey/survey.qj", "#B00 " + name + "\r\n"));
    }

    // The findings of a survey read by a user who may not read its baseline file, one a line:
    // the superuser reads any file, so it reads as another user, in a child process.
    static std::optional<Text> FindingsOfAnUnprivilegedReading(const Text& survey) {
        const auto findings = [&] {
            Text text;
            for (const Finding& finding : DrainFindings(Open(survey)->Errors())) text += FindingText(finding);
            return text;
        };
        if (::geteuid() != 0) return findings();
        constexpr uid_t kNobody = 65534;
        return AsAnotherUser(kNobody, kNobody, {}, findings);
    }

    static Text FindingText(const Finding& finding) {
        return std::to_string(finding.line) + " " + std::to_string(finding.severity) + " " + finding.description + "\n";
    }

    static constexpr const char* kBaseline = "#B01 0 0 0\r\n#B02 100 0 100\r\n";
    ScratchFolder scratch;
};

TEST_F(QJSurveyBaselineName, OnlyAPlainNameInTheSurveysFolderIsOpened) {
    const Text outside[] = {
        "../outside.bl", "inner/below.bl", "inner\\below.bl", "..\\outside.bl", ".", "..",
        scratch.Path("outside.bl"), "C:outside.bl", "nowhere.bl",
    };
    for (const Text& name : outside) {
        SCOPED_TRACE(name);
        auto survey = OpenNaming(name);
        const Finding missing{1, 1, "Baseline File Not Found : " + scratch.Path("survey/" + name)};
        EXPECT_EQ(DrainFindings(survey->Errors()), std::vector<Finding>{missing});
        EXPECT_TRUE(survey->Baseline().IsNothing());
        EXPECT_EQ(DrainFindings(survey->Errors()), std::vector<Finding>{missing});
    }
}

TEST_F(QJSurveyBaselineName, TheNameIsMatchedExactlyElseIgnoringCase) {
    struct Case {
        const char* name;
        const char* opened;
    };
    const Case cases[] = {
        {"base.bl", "base.bl"},
        {"BASE.BL", "base.bl"},
        {"Beside.BL", "Beside.BL"},
        {"BESIDE.bl", "BESIDE.bl"},
        // Two files match ignoring case: the first in byte order wins.
        {"beside.bl", "BESIDE.bl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto survey = OpenNaming(c.name);
        EXPECT_TRUE(survey->Errors()->IsEmpty());
        // The name as written, whatever file it finds.
        EXPECT_EQ(survey->BaselineFileName(), scratch.Path(Text("survey/") + c.name));
        const Ref<ITraverse> baseline = survey->Baseline();
        ASSERT_FALSE(baseline.IsNothing());
        EXPECT_EQ(query<IMonitor>(baseline)->Filename(), scratch.Path(Text("survey/") + c.opened));
        EXPECT_EQ(baseline->TraversePoints()->Size(), 2);
    }
}

// A baseline file saved as UTF-16 is read as nothing: its one problem lies on the baseline's
// own queue, and the survey goes on as with a baseline of no points.
TEST_F(QJSurveyBaselineName, ABaselineFileSavedAsUtf16HasNoPointsAndSaysWhyOnItsQueue) {
    Text wide = "\xFF\xFE";
    for (const char c : Text(kBaseline)) wide.append({c, '\0'});
    scratch.Write("survey/wide.bl", wide);
    auto survey = OpenNaming("wide.bl");
    EXPECT_TRUE(survey->Errors()->IsEmpty());
    const Ref<ITraverse> baseline = survey->Baseline();
    ASSERT_FALSE(baseline.IsNothing());
    EXPECT_EQ(baseline->TraversePoints()->Size(), 0);
    EXPECT_EQ(DrainFindings(baseline->Errors()),
              (std::vector<Finding>{
                  {1, 1, "Invalid Text Encoding : UTF-16, byte-order mark FF FE. Save the file as 8-bit text."}}));
    EXPECT_TRUE(survey->Errors()->IsEmpty());
}

// A baseline file that is there but cannot be read fails the survey's baseline step, and the
// failure, queued on the survey, names the file.
TEST_F(QJSurveyBaselineName, AnUnreadableBaselineFileIsNamed) {
    const Text survey = scratch.Write("survey/survey.qj", JoinedLines({"#B00 base.bl", "#M01 FENCE", "1,2,3,4.0"}));
    std::filesystem::permissions(scratch.Path(), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    std::filesystem::permissions(scratch.Path("survey"), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    std::filesystem::permissions(survey, std::filesystem::perms::others_read, std::filesystem::perm_options::add);
    std::filesystem::permissions(scratch.Path("survey/base.bl"), std::filesystem::perms::none);
    EXPECT_EQ(FindingsOfAnUnprivilegedReading(survey),
              FindingText({-1, 1, "Path/File access error : " + scratch.Path("survey/base.bl")}));
}

}  // namespace
}  // namespace tesl
