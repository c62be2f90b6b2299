#include <gtest/gtest.h>

#include <algorithm>

#include "tests/host/HostFixture.h"
#include "tests/host/HostProgramFixture.h"

namespace tesl {
namespace {

using ShowCommand = DataSourceProgram;

// The lines from the first that starts with `from` up to the one before the first that starts
// with `to`.
std::vector<Text> Section(const std::vector<Text>& lines, const Text& from, const Text& to) {
    const auto starts = [](const Text& prefix) { return [&prefix](const Text& line) { return line.starts_with(prefix); }; };
    const auto begin = std::find_if(lines.begin(), lines.end(), starts(from));
    return std::vector<Text>(begin, std::find_if(begin, lines.end(), starts(to)));
}

// Datasets, classes, fields, every row of every class, the log and the reports.
TEST_F(ShowCommand, ShowsTheFolderAsTheHostSeesIt) {
    const HostRun run = Host("show .", kShowFolder);
    EXPECT_EQ(Lines(run.output), ExpectedLines("show-command.txt"));
    EXPECT_EQ(run.status, 0);
}

TEST_F(ShowCommand, TheClassOptionChoosesByFullOrShortNameAndTheOidOptionOneRow) {
    const std::vector<Text> full = Lines(Host("show . --class 'reach.qj CrossSections' --oid 1", kShowFolder).output);
    const std::vector<Text> byWord = Lines(Host("show . --class CrossSections --oid 1", kShowFolder).output);
    EXPECT_EQ(full, byWord);
    const std::vector<Text> classes = Section(full, "Class: ", "Log: ");
    ASSERT_FALSE(classes.empty());
    EXPECT_EQ(classes.front().rfind("Class: 0 \"reach.qj CrossSections\" Geometry: LINESTRING", 0), 0u) << classes.front();
    EXPECT_EQ(std::count_if(full.begin(), full.end(), [](const Text& line) { return line.starts_with("Class: "); }), 1);
    EXPECT_EQ(Section(full, "Rows: ", "Row: "), (std::vector<Text>{"Rows: 1"}));
    EXPECT_EQ(Section(full, "Row: ", "Station="), (std::vector<Text>{"Row: 1"}));
}

// The first record is handed over as it stands; the rest must lie in the envelope.
TEST_F(ShowCommand, TheEnvelopeOptionFetchesTheRowsInIt) {
    const std::vector<Text> lines =
        Lines(Host("show . --class CrossSectionPoints --envelope 3199990,700090,3200060,700110", kShowFolder).output);
    std::vector<Text> rows;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(rows), [](const Text& line) {
        return line.starts_with("Row: ") || line.starts_with("Rows: ");
    });
    EXPECT_EQ(rows, (std::vector<Text>{"Rows: 3", "Row: 0", "Row: 3", "Row: 4"}));
}

TEST_F(ShowCommand, AFolderWithoutSurveysIsNoWorkspace) {
    ScratchFolder empty;
    empty.Write("notes.txt", "x\r\n");
    const HostRun run = Host("show .", empty.Path());
    EXPECT_EQ(Lines(run.output),
              (std::vector<Text>{"Workspace: . IsWorkspace: False", "Datasets: 0", "Log: 0", "Reports: 0"}));
    EXPECT_EQ(run.status, 1);
}

TEST_F(ShowCommand, AnyOtherCommandLinePrintsTheUsage) {
    for (const char* arguments : {"show", "show . --oid", "show . --oid 1 --envelope 0,0,1,1", "metadata .",
                                  "view", "copy . a.qj", "rename . a.qj", "delete ."}) {
        SCOPED_TRACE(arguments);
        const HostRun run = Host(arguments, kShowFolder);
        EXPECT_EQ(run.output, kHostUsage);
        EXPECT_EQ(run.status, 2);
    }
}

}  // namespace
}  // namespace tesl
