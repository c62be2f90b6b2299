#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/host/HostFixture.h"
#include "tests/host/HostProgramFixture.h"

namespace tesl {
namespace {

// A survey, a traverse and a baseline file, then two missing files, one of a name no reader
// takes.
TEST_F(HostProgram, ReadsEveryFileAndFailsAtTheEndWhenOneCouldNotBeOpened) {
    const HostRun run = Host("read line7.qj control.83 canal.bl missing.qj notes.txt");
    EXPECT_EQ(Lines(run.output), ExpectedLines("read-command.txt"));
    EXPECT_EQ(run.status, 1);
}

TEST_F(HostProgram, SucceedsWhenEveryFileOpened) {
    const HostRun run = Host("read control.83");
    EXPECT_EQ(Lines(run.output).front(), "File: control.83");
    EXPECT_EQ(run.status, 0);
}

// A table without the CODE domain: each lookup files an entry, under the file being read.
TEST_F(HostProgram, FilesTheLookupsEntriesUnderTheFileItReads) {
    tables.Write("DOMAINS.csv", "DOMAIN,KEY,VALUE\r\n");
    const std::vector<Text> lines = Lines(Host("read control.83 line7.qj").output);
    const std::vector<Text> log(std::find(lines.begin(), lines.end(), "Log: 2"), lines.end());
    EXPECT_EQ(log, (std::vector<Text>{"Log: 2", "  \"line7.qj\" Attribute CODE has invalid value \"TB\"",
                                      "  \"line7.qj\" Attribute CODE has invalid value \"CL\""}));
}

// The file's own names are Windows-1252 and the user's folder and file names UTF-8: each is
// printed as the letters it holds, also where a message joins the two.
TEST_F(HostProgram, PrintsUtf8NamesAndWindows1252TextsAlike) {
    ScratchFolder scratch;
    const Text folder = scratch.Path("Donn\xC3\xA9" "es");
    std::filesystem::create_directory(folder);
    const Text survey = ScratchFolder::WriteFile(folder + "/\xC3\xA9t\xC3\xA9 survey.qj",
                                                 "#H00 QJ09\r\n#H02 3/8/2022\r\n#B00 r\xE9seau.bl\r\n"
                                                 "#C01 Ren\xE9" "e Bo\x9Aki\r\n");
    const std::vector<Text> lines = Lines(Host("read '" + survey + "'").output);
    const auto printed = [&](const Text& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(printed("File: " + folder + "/\xC3\xA9t\xC3\xA9 survey.qj"));
    EXPECT_TRUE(printed("BaselineFileName: \"" + folder + "/r\xC3\xA9seau.bl\""));
    EXPECT_TRUE(printed("  #1 Name=\"Ren\xC3\xA9" "e Bo\xC5\xA1ki\" Assignment=\"Party Chief\""));
}

// A file that is not there is said to be missing, whatever its extension; one that is there
// is opened by its extension; a name holding a Windows-1252 letter is typed as the host
// prints it.
TEST_F(HostProgram, ReadsAFileByTheNameItPrintsAndSaysWhenThereIsNone) {
    ScratchFolder scratch;
    scratch.Write("caf\xE9.qj", "#H00 QJ09\r\n");
    scratch.Write("notes.txt", "keep me\r\n");
    const HostRun notes = Host("read notes.txt", scratch.Path());
    EXPECT_EQ(Lines(notes.output)[1], "OpenFailed: notes.txt has an unrecognized survey/traverse extension");
    for (const char* name : {"missing", "missing.txt", "missing.qj"}) {
        SCOPED_TRACE(name);
        const HostRun run = Host(Text("read ") + name, scratch.Path());
        EXPECT_EQ(Lines(run.output), (std::vector<Text>{"File: " + Text(name), "OpenFailed: File not found",
                                                        "Reports: 0", "Log: 0"}));
        EXPECT_EQ(run.status, 1);
    }
    const HostRun typed = Host("read 'caf\xC3\xA9.qj'", scratch.Path());
    EXPECT_EQ(Lines(typed.output).front(), "File: caf\xC3\xA9.qj");
    EXPECT_EQ(Lines(typed.output)[1], "Kind: ISurvey");
    EXPECT_EQ(typed.status, 0);
}

TEST_F(HostProgram, AnyOtherCommandLineIsNamedBeforeTheUsage) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "expected a command: read, show, metadata, view, copy, rename or delete"},
        {"read", "read: expected FILE..."},
        {"list line7.qj", "list: not a command; expected read, show, metadata, view, copy, rename or delete"},
        {"READ line7.qj", "READ: not a command; expected read, show, metadata, view, copy, rename or delete"},
        {"--helpme", "--helpme: not a command; expected read, show, metadata, view, copy, rename or delete"},
        {"-H", "-H: not a command; expected read, show, metadata, view, copy, rename or delete"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(arguments);
        const HostRun run = Host(arguments);
        EXPECT_EQ(run.output, "tessaline-host: " + Text(message) + "\n" + kHostUsage);
        EXPECT_EQ(run.status, 2);
    }
}

TEST_F(HostProgram, HelpPrintsTheUsageOnStandardOutput) {
    for (const char* arguments : {"--help", "-h"}) {
        SCOPED_TRACE(arguments);
        const HostRun run = HostStandardOutput(arguments);
        EXPECT_EQ(run.output, kHostUsage);
        EXPECT_EQ(run.status, 0);
    }
}

}  // namespace
}  // namespace tesl
