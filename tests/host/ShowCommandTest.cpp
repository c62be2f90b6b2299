#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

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

// The row the fetch lands on, and only when its object id is the one asked for: ids in the
// middle of a class (the first point of the second cross section among them), its first, and
// past its end, where the cursor's own report says why.
TEST_F(ShowCommand, TheOidOptionPrintsTheOneRowWithThatId) {
    struct Case {
        const char* arguments;
        std::vector<Text> rows;
        int status;
    };
    const Case cases[] = {
        {"--class CrossSectionPoints --oid 3", {"Rows: 1", "Row: 3"}, 0},
        {"--class CrossSectionPoints --oid 2", {"Rows: 1", "Row: 2"}, 0},
        {"--class CrossSectionPoints --oid 0", {"Rows: 1", "Row: 0"}, 0},
        {"--class CrossSectionPoints --oid 6",
         {"Rows: 0", "Failed: \"reach.qj CrossSectionPoints\" has no row with object id 6"}, 1},
        {"--class CrossSections --oid 1", {"Rows: 1", "Row: 1"}, 0},
        {"--class CrossSections --oid 2", {"Rows: 0", "Failed: \"reach.qj CrossSections\" has no row with object id 2"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const HostRun run = Host(Text("show . ") + c.arguments, kShowFolder);
        const std::vector<Text> lines = Lines(run.output);
        std::vector<Text> rows;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(rows), [](const Text& line) {
            return line.starts_with("Row: ") || line.starts_with("Rows: ") || line.starts_with("Failed: ");
        });
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(run.status, c.status);
        if (c.status != 0) {
            EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                                   [](const Text& line) { return line.find("No next record") != Text::npos; }),
                      lines.end());
        }
    }
}

TEST_F(ShowCommand, AnUnknownClassSaysWhichClassesThereAre) {
    const HostRun run = Host("show . --class Areas", kShowFolder);
    const std::vector<Text> lines = Lines(run.output);
    EXPECT_EQ(Section(lines, "Failed: ", "Log: "),
              (std::vector<Text>{"Failed: no class \"Areas\" in \".\"; its classes are \"reach.qj CrossSections\", "
                                 "\"reach.qj CrossSectionPoints\", \"reach.qj Profiles\", \"reach.qj ProfilePoints\""}));
    EXPECT_EQ(run.status, 1);
}

// An envelope that holds no row, past the first that is never tested, is an answer.
TEST_F(ShowCommand, AnEnvelopeWithoutRowsIsNoFailure) {
    const HostRun run = Host("show . --class CrossSections --envelope 0,0,1,1", kShowFolder);
    EXPECT_EQ(Section(Lines(run.output), "Rows: ", "Row: "), (std::vector<Text>{"Rows: 1"}));
    EXPECT_EQ(run.output.find("Failed: "), Text::npos);
    EXPECT_EQ(run.status, 0);
}

// A survey file that cannot be read is no empty dataset: it fails with the reason the data
// source reported, and the folder's other datasets are shown whole. As root reads any file
// whatever its mode, the files here are links to one that no one can read from its start: a
// TXB830 survey, opened when its classes are counted, and a traverse, opened for its extent.
TEST_F(ShowCommand, ADatasetThatCouldNotBeReadFailsAndTheOthersAreShown) {
    ScratchFolder folder;
    std::filesystem::copy_file(Text(kShowFolder) + "/reach.qj", folder.Path("reach.qj"));
    for (const char* name : {"unread.830", "unread.27"}) {
        std::filesystem::create_symlink("/proc/self/mem", folder.Path(name));
    }
    const HostRun run = Host("show .", folder.Path());
    const std::vector<Text> lines = Lines(run.output);
    std::vector<Text> datasets;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(datasets), [](const Text& line) {
        return line.starts_with("Dataset: ") || line.starts_with("Extent: ") || line.starts_with("Failed: ") ||
               line.starts_with("Class: ");
    });
    EXPECT_EQ(datasets, (std::vector<Text>{
                            "Dataset: reach.qj SurveyType: 1000 Classes: 4",
                            "Extent: 3200000 700000 3200100 700100",
                            "Class: 0 \"reach.qj CrossSections\" Geometry: LINESTRING Z: T M: T SR: EPSG:3452",
                            "Class: 1 \"reach.qj CrossSectionPoints\" Geometry: POINT Z: T M: T SR: EPSG:3452",
                            "Class: 2 \"reach.qj Profiles\" Geometry: LINESTRING Z: T M: T SR: EPSG:3452",
                            "Class: 3 \"reach.qj ProfilePoints\" Geometry: POINT Z: T M: T SR: EPSG:3452",
                            "Dataset: unread.27 SurveyType: 1001 Classes: 2",
                            "Extent: EMPTY",
                            "Failed: \"unread.27\" could not be read: Path/File access error",
                            "Dataset: unread.830 SurveyType: 1000 Classes: 0",
                            "Extent: EMPTY",
                            "Failed: \"unread.830\" could not be read: Path/File access error",
                        }));
    EXPECT_EQ(run.status, 1);
}

TEST_F(ShowCommand, AFolderWithoutSurveysIsNoWorkspace) {
    ScratchFolder empty;
    empty.Write("notes.txt", "x\r\n");
    const HostRun run = Host("show .", empty.Path());
    EXPECT_EQ(Lines(run.output), (std::vector<Text>{"Workspace: . IsWorkspace: False", "Datasets: 0",
                                                    "Failed: \".\" is no workspace: it holds no survey file", "Log: 0",
                                                    "Reports: 0"}));
    EXPECT_EQ(run.status, 1);

    const HostRun missing = Host("show gone", empty.Path());
    EXPECT_EQ(Lines(missing.output), (std::vector<Text>{"Workspace: gone IsWorkspace: False", "Datasets: 0",
                                                        "Failed: \"gone\" is no workspace: there is no such folder",
                                                        "Log: 0", "Reports: 0"}));
    EXPECT_EQ(missing.status, 1);
}

// One line naming the argument and what was expected, then the usage (every form the parser
// refuses is in CommandLineTest).
TEST_F(ShowCommand, AMalformedCommandLineIsNamedBeforeTheUsage) {
    const std::pair<const char*, const char*> cases[] = {
        {"show", "show: expected FOLDER"},
        {"show . --oid 0", "--oid: needs --class: an object id names a row of one class"},
        {"show . --oid abc", "--oid abc: expected an object id, a whole number from 0 to 2147483647"},
        {"show . --oid 999999999999", "--oid 999999999999: expected an object id, a whole number from 0 to 2147483647"},
        {"show . --oid -1", "--oid -1: expected an object id, a whole number from 0 to 2147483647"},
        {"show . --envelope 1,2,3", "--envelope 1,2,3: expected four numbers XMIN,YMIN,XMAX,YMAX"},
        {"copy . a.qj", "copy: expected FOLDER NAME TARGETFOLDER [COPYNAME]"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(arguments);
        const HostRun run = Host(arguments, kShowFolder);
        EXPECT_EQ(run.output, "tessaline-host: " + Text(message) + "\n" + kHostUsage);
        EXPECT_EQ(run.status, 2);
    }
}

}  // namespace
}  // namespace tesl
