/*
 * Builds a small survey in memory, has the host print it and compares the printed lines. The
 * helpers make the points, cross section and area that TecheSurvey joins with fakes for the rest.
 * The tests hand Report a callback that returns the survey, and whatever the callback files on the
 * way counts as filed during the read. The last test drives the printer directly, because it
 * expects an error instead of a report.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <tessaline/catalogui/frmErrorLog.h>
#include <tessaline/readers/entities/QJCrossSection.h>
#include <tessaline/readers/entities/QJCrossSectionIterator.h>
#include <tessaline/readers/entities/QJSurveyArea.h>
#include <tessaline/readers/entities/QJSurveyAreaIterator.h>
#include "tests/host/FakeSurvey.h"
#include "tests/host/HostFixture.h"
#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

Ref<QJSurveyPoint> Point(const char* id, Double x, Double y, Double z, const char* code) {
    auto point = QJSurveyPoint::Create();
    point->Initialize(id, x, y, z, 0, code, "", UndefinedValue, UndefinedValue);
    return point;
}

Ref<ICrossSectionIterator> OneCrossSection(const Ref<IVerticalControl>& benchmark) {
    // The section runs from (1000, 2000) to (1000, 2100). Point 102 at y 2060 is added before
    // point 101 at y 2010, so the order of adding differs from both the id order and the order
    // along the line.
    auto section = QJCrossSection::Create();
    section->Initialize(1000, 2000, 1000, 2100, Date(44270.0), 1250, "XS-1");
    section->put_RangeName("R-12");
    section->put_Benchmark(benchmark);
    section->AddPoint(Point("102", 1000, 2060, 4.5, "TOE"));
    section->AddPoint(Point("101", 1000, 2010, 12.25, "TOB"));
    auto sections = QJCrossSectionIterator::Create();
    sections->InitCrossSections({section});
    return sections;
}

// A square pond with a triangular hole, which holds a triangular island.
Ref<ISurveyAreaIterator> OneArea() {
    auto area = QJSurveyArea::Create();
    area->put_AltName("POND");
    area->put_SurveyDate(Date(44270.0));
    // Only the first pair is spelled out, as it fixes the element type for the rest. Corners are
    // not repeated to close a ring: the square has four points and each triangle three.
    for (auto [x, y] : {std::pair{0, 0}, {100, 0}, {100, 100}, {0, 100}}) area->AddExteriorPoint(Point("1", x, y, 1, "A"));
    // AddPointToHole takes no hole to add to, so the hole has to be opened before its points; the
    // island below works the same way.
    area->AddNewHole();
    for (auto [x, y] : {std::pair{20, 20}, {80, 20}, {50, 80}}) area->AddPointToHole(Point("2", x, y, 2, "H"));
    area->AddNewIsland();
    // The island lies inside the hole: at y 40 the hole spans x 30 to 70 and the island 45 to 55.
    for (auto [x, y] : {std::pair{45, 40}, {55, 40}, {50, 50}}) area->AddPointToIsland(Point("3", x, y, 3, "I"));
    auto areas = QJSurveyAreaIterator::Create();
    areas->InitAreas({area});
    return areas;
}

Ref<FakeSurvey> TecheSurvey() {
    auto survey = MakeRef<FakeSurvey>();
    survey->title = "Bayou \"Teche\" levee";
    survey->comments = "first line\r\nsecond\tline\x01";
    survey->originalFileName = "C:\\data\\teche.qj";
    // In Windows-1252 the byte 80 is the euro sign, while 81 stands for no character.
    survey->contractor = "Cheni\xE8re Surveys \x80 \x81";
    // A real text that looks like the marker for a missing value; the quotes around printed texts
    // keep the two apart.
    survey->quadName = "<none>";
    // One object serves both as the section's benchmark and as the survey's only vertical control.
    auto benchmark = MakeRef<FakeVerticalControl>();
    benchmark->name = "BM 7";
    benchmark->documentedElevation = 12.345;
    survey->crossSections = OneCrossSection(benchmark);
    survey->verticalControls = ItemsOf<IVerticalControlIterator, IVerticalControl>({benchmark});
    auto shot = MakeRef<FakeMiscShotPoint>();
    shot->point = Point("301", 1500.5, 2500.25, 7, "MISC");
    shot->description = "culvert \x93invert\x94";
    // Its point is left unset, to cover a shot without one.
    auto pointless = MakeRef<FakeMiscShotPoint>();
    survey->miscShotPoints = ItemsOf<IMiscShotPointIterator, IMiscShotPoint>({shot, pointless});
    survey->areas = OneArea();
    // The literal is split after E9 because the following e is a hex digit and would be read as
    // part of the escape.
    survey->crewMembers = ItemsOf<ICrewMemberIterator, ICrewMember>(
        {MakeRef<FakeCrewMember>("Ren\xE9" "e Landry", "Party chief"), MakeRef<FakeCrewMember>("", "Rod\x7F")});
    auto opening = GenericSurveyError::Create();
    opening->put_LineNumber(12);
    opening->put_severity(0);
    opening->put_Description("Duplicate point 101 ignored");
    survey->errors->Push(opening);
    return survey;
}

using SurveyReport = HostTest;

// Sections in slot order, empty ones too, nested two spaces per level; <none> for the
// markers and missing objects; quoted, escaped UTF-8 texts; Baseline never read.
TEST_F(SurveyReport, PrintsTheWholeSurvey) {
    EXPECT_EQ(Lines(Report("teche.qj", [] { return TecheSurvey(); })), ExpectedLines("teche-survey.txt"));
}

// What an earlier read filed stays out of this file's report, as does a log entry filed
// again; the reports keep their order across the dialog and the message boxes.
TEST_F(SurveyReport, PrintsTheReportsAndLogEntriesFiledDuringTheRead) {
    // Each call files a new error object, so a repeated entry equals the earlier one in content
    // without being the same object.
    const auto logError = [](Long line, const char* description) {
        auto error = GenericSurveyError::Create();
        error->put_Filename("C:\\data\\teche.qj");
        error->put_LineNumber(line);
        error->put_Description(description);
        ThreadErrorLog()->PullError(error);
    };
    CurrentServices().ThreadErrorDialog()->AppendErrorText("earlier report");
    logError(2, "earlier entry");

    const std::vector<Text> lines = Lines(Report("teche.qj", [&] {
        CurrentServices().ThreadErrorDialog()->AppendErrorText("Record\r\n\tOpenSurvey");
        CurrentServices().MessageBox("Table missing : DOMAINS.csv", vbOKOnly, "");
        logError(2, "earlier entry");
        logError(3, "Unknown domain value : \xC9TAT");
        logError(-1, "Unknown domain : TIDE");
        return TecheSurvey();
    }));
    const auto reports = std::find(lines.begin(), lines.end(), "Reports: 2");
    ASSERT_NE(reports, lines.end());
    // Comparing through to the end also proves that nothing follows the log entries.
    EXPECT_EQ(std::vector<Text>(reports, lines.end()),
              (std::vector<Text>{"Reports: 2",
                                 "  ErrorDialog: Record\\r\\n\\tOpenSurvey",
                                 "  MessageBox: Table missing : DOMAINS.csv",
                                 "Log: 2",
                                 "  \"C:\\\\data\\\\teche.qj\" (Line : 3) Unknown domain value : \xC3\x89TAT",
                                 "  \"C:\\\\data\\\\teche.qj\" Unknown domain : TIDE"}));
}

TEST_F(SurveyReport, RefusesAnObjectThatIsNeitherASurveyNorATraverse) {
    std::ostringstream out;
    SurveyPrinter printer(out, "teche.qj", *services);
    // An error queue is a valid object of the wrong kind, so the printer has to raise
    // TypeMismatch.
    EXPECT_EQ(ErrorNumberOf([&] { printer.Opened(GenericSurveyErrorQueue::Create()); }), TypeMismatch);
}

}  // namespace
}  // namespace tesl
