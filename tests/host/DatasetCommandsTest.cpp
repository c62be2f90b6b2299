#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/host/HostFixture.h"
#include "tests/host/HostProgramFixture.h"

namespace tesl {
namespace {

// The metadata and file commands on a scratch copy of the show fixture's survey.
class DatasetCommands : public DataSourceProgram {
protected:
    void SetUp() override {
        DataSourceProgram::SetUp();
        std::filesystem::copy_file(Text(kShowFolder) + "/reach.qj", scratch.Path("reach.qj"));
    }
    HostRun Run(const Text& arguments) const { return Host(arguments, scratch.Path()); }
    Text Bytes(const Text& name) const {
        std::ifstream stream(scratch.Path(name), std::ios::binary);
        return Text(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }
    bool Exists(const Text& name) const { return std::filesystem::exists(scratch.Path(name)); }
    static bool Has(const std::vector<Text>& lines, const Text& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The printed XML: the lines before the closing sections.
    static Text Xml(const Text& output) { return output.substr(0, output.find("Log: ")); }

    ScratchFolder scratch;
};

TEST_F(DatasetCommands, MetadataPrintsTheSurveysValuesAndSavesThemWhenAsked) {
    const HostRun shown = Run("metadata . reach.qj");
    EXPECT_EQ(shown.status, 0);
    EXPECT_NE(shown.output.find("<sername>LEVEE REACH 5</sername>"), Text::npos) << shown.output;
    EXPECT_FALSE(Exists("reach.qj.xml"));

    const HostRun saved = Run("metadata . reach.qj --save");
    EXPECT_EQ(Bytes("reach.qj.xml"), Xml(saved.output));
    EXPECT_EQ(Xml(saved.output), Xml(shown.output));
    // Read back and saved again, the file stays the same.
    const Text first = Bytes("reach.qj.xml");
    Run("metadata . reach.qj --save");
    EXPECT_EQ(Bytes("reach.qj.xml"), first);
    EXPECT_TRUE(Has(Lines(saved.output), "Reports: 0"));
}

// Metadata is asked of the workspace for its own datasets only.
TEST_F(DatasetCommands, MetadataOfANameThatIsNoDatasetIsRefused) {
    scratch.Write("notes.docx", "keep me\r\n");
    // The dataset itself, named by a path: still no name of the workspace's list.
    const Text roundabout = "../" + std::filesystem::path(scratch.Path()).filename().string() + "/reach.qj";
    const std::pair<Text, Text> cases[] = {
        {"missing.qj", "Failed: \"missing.qj\" does not exist in \".\""},
        {"notes.docx", "Failed: \"notes.docx\" is no dataset of \".\": the workspace lists its survey files only"},
        {roundabout, "Failed: \"" + roundabout + "\" is no dataset of \".\": the workspace lists its survey files only"},
        {"/etc/passwd", "Failed: \"/etc/passwd\" is no dataset of \".\": the workspace lists its survey files only"},
    };
    for (const auto& [name, failed] : cases) {
        SCOPED_TRACE(name);
        const HostRun run = Run("metadata . '" + name + "' --save");
        const std::vector<Text> lines = Lines(run.output);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), failed);
        EXPECT_EQ(run.status, 1);
    }
    EXPECT_FALSE(Exists("notes.docx.xml") || Exists("missing.qj.xml"));
}

TEST_F(DatasetCommands, AMetadataSaveRefusedFails) {
    scratch.Write("reach.qj.xml", "<metadata/>\n");
    chmod(scratch.Path("reach.qj.xml").c_str(), 0444);
    const HostRun run = Run("metadata . reach.qj --save");
    EXPECT_TRUE(Has(Lines(run.output), "Failed: the metadata of \"reach.qj\" was not saved: Metadata file is read-only: " +
                                           Text("./reach.qj.xml")));
    EXPECT_EQ(Bytes("reach.qj.xml"), "<metadata/>\n");
    EXPECT_EQ(run.status, 1);
}

TEST_F(DatasetCommands, CopyTakesTheMetadataAlongAndNeverOverwrites) {
    scratch.Write("reach.qj.xml", "<metadata/>\n");
    ScratchFolder target;
    const HostRun there = Run("copy . reach.qj '" + target.Path() + "'");
    EXPECT_EQ(there.status, 0);
    EXPECT_TRUE(std::filesystem::exists(target.Path("reach.qj")));
    EXPECT_TRUE(std::filesystem::exists(target.Path("reach.qj.xml")));
    const std::vector<Text> lines = Lines(there.output);
    EXPECT_TRUE(Has(lines, "CanCopy: True"));
    EXPECT_TRUE(Has(lines, "Folder: \"" + target.Path() + "\" Files: 2"));

    const std::vector<Text> here = Lines(Run("copy . reach.qj .").output);
    EXPECT_EQ(Bytes("reachCopy.qj"), Bytes("reach.qj"));
    EXPECT_EQ(Bytes("reachCopy.qj.xml"), "<metadata/>\n");
    EXPECT_TRUE(Has(here, "Folder: \".\" Files: 4"));
    // Both names are taken now: nothing is copied, which the copy does not say; the host does.
    const HostRun refused = Run("copy . reach.qj .");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path()), {}), 4);
    EXPECT_TRUE(Has(Lines(refused.output),
                    "Failed: \"reach.qj\" was not copied: \"reach.qj\" and its copy name are both taken in \".\""));
    EXPECT_EQ(refused.status, 1);
}

TEST_F(DatasetCommands, RenameMovesBothFiles) {
    scratch.Write("reach.qj.xml", "<metadata/>\n");
    const std::vector<Text> renamed = Lines(Run("rename . reach.qj levee.qj").output);
    EXPECT_TRUE(Has(renamed, "Renamed: levee.qj"));
    EXPECT_TRUE(Exists("levee.qj") && Exists("levee.qj.xml"));
    EXPECT_FALSE(Exists("reach.qj") || Exists("reach.qj.xml"));
}

// The rename reports its refusal in the error dialog and answers the name it kept; the host
// refuses itself a name of another extension. Either way the file keeps its name.
TEST_F(DatasetCommands, ARefusedRenameFails) {
    scratch.Write("taken.qj", "#H00 QJ09\r\n");
    scratch.Write("lone.qj.xml", "<metadata/>\n");
    const std::pair<const char*, const char*> cases[] = {
        {"taken.qj", "File already exists : taken.qj"},
        {"lone.qj", "File already exists : lone.qj.xml"},
        {"../x.qj", "The new name is not a plain file name : ../x.qj"},
        {"reach.83", "\"reach.83\" does not keep the dataset's extension \".qj\""},
        {"reach.pro", "\"reach.pro\" does not keep the dataset's extension \".qj\""},
        {"reach.txt", "\"reach.txt\" does not keep the dataset's extension \".qj\""},
        {"reach", "\"reach\" does not keep the dataset's extension \".qj\""},
    };
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        const HostRun run = Run(Text("rename . reach.qj '") + name + "'");
        EXPECT_TRUE(Has(Lines(run.output), "Failed: \"reach.qj\" was not renamed: " + Text(reason))) << run.output;
        EXPECT_TRUE(Exists("reach.qj"));
        EXPECT_EQ(run.status, 1);
    }
    EXPECT_FALSE(Exists("reach.83") || Exists("reach.pro") || Exists("reach.txt") || Exists("reach"));
    // Letter case aside, the extension is the dataset's.
    const HostRun done = Run("rename . reach.qj LEVEE.QJ");
    EXPECT_EQ(done.output.find("Failed: "), Text::npos);
    EXPECT_TRUE(Exists("LEVEE.QJ"));
    EXPECT_EQ(done.status, 0);
}

// Only the datasets the workspace lists are copied, renamed or deleted: any other name fails,
// with nothing printed but the failure and the closing sections, and nothing touched.
TEST_F(DatasetCommands, TheFileCommandsActOnTheWorkspacesDatasetsOnly) {
    scratch.Write("notes.docx", "keep me\r\n");
    scratch.Write("README.md", "# notes\r\n");
    ScratchFolder target;
    const std::pair<Text, Text> cases[] = {
        {"delete . notes.docx", "\"notes.docx\" was not deleted: \"notes.docx\" is no dataset of \".\": the workspace "
                                "lists its survey files only"},
        {"delete . missing.qj", "\"missing.qj\" was not deleted: \"missing.qj\" does not exist in \".\""},
        {"delete . ../missing/reach.qj",
         "\"../missing/reach.qj\" was not deleted: \"../missing/reach.qj\" does not exist in \".\""},
        {"rename . README.md README.qj", "\"README.md\" was not renamed: \"README.md\" is no dataset of \".\": the "
                                         "workspace lists its survey files only"},
        {"copy . notes.docx '" + target.Path() + "'", "\"notes.docx\" was not copied: \"notes.docx\" is no dataset of "
                                                      "\".\": the workspace lists its survey files only"},
        {"copy . reach.qj '" + target.Path() + "' new.pro",
         "\"reach.qj\" was not copied: \"new.pro\" does not keep the dataset's extension \".qj\""},
    };
    const std::vector<Text> files{"README.md", "notes.docx", "reach.qj"};
    for (const auto& [arguments, reason] : cases) {
        SCOPED_TRACE(arguments);
        const HostRun run = Run(arguments);
        const std::vector<Text> lines = Lines(run.output);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "Failed: " + reason);
        EXPECT_TRUE(Has(lines, "Reports: 0"));
        EXPECT_EQ(run.status, 1);
        std::vector<Text> names;
        for (const auto& entry : std::filesystem::directory_iterator(scratch.Path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, files);
        EXPECT_TRUE(std::filesystem::is_empty(target.Path()));
    }
    EXPECT_EQ(Bytes("notes.docx"), "keep me\r\n");
}

// A name holding a Windows-1252 letter is printed in UTF-8, and typed back so it is found; a
// new name takes the dataset name's encoding, and a letter that encoding lacks is refused.
TEST_F(DatasetCommands, NamesAreTypedAsTheHostPrintsThem) {
    std::filesystem::rename(scratch.Path("reach.qj"), scratch.Path("caf\xE9.qj"));
    const HostRun shown = Run("metadata . 'caf\xC3\xA9.qj'");
    EXPECT_NE(shown.output.find("<sername>LEVEE REACH 5</sername>"), Text::npos) << shown.output;
    EXPECT_EQ(shown.status, 0);
    const HostRun aClass = Run("show . --class 'caf\xC3\xA9.qj CrossSections'");
    EXPECT_TRUE(Has(Lines(aClass.output), "Class: 0 \"caf\xC3\xA9.qj CrossSections\" Geometry: LINESTRING Z: T M: T SR: EPSG:3452"))
        << aClass.output;
    EXPECT_EQ(aClass.status, 0);

    const HostRun refused = Run("rename . 'caf\xC3\xA9.qj' 'l\xC5\x91" "cs.qj'");
    EXPECT_EQ(Lines(refused.output).front(),
              "Failed: \"caf\xC3\xA9.qj\" was not renamed: \"l\xC5\x91" "cs.qj\": \"\xC5\x91\" (U+0151) has no place in "
              "Windows-1252");
    EXPECT_TRUE(Exists("caf\xE9.qj"));
    EXPECT_EQ(refused.status, 1);

    const HostRun renamed = Run("rename . 'caf\xC3\xA9.qj' 'th\xC3\xA9.qj'");
    EXPECT_TRUE(Has(Lines(renamed.output), "Renamed: th\xC3\xA9.qj"));
    EXPECT_TRUE(Exists("th\xE9.qj"));
    EXPECT_EQ(renamed.status, 0);

    ScratchFolder target;
    EXPECT_EQ(Run("copy . 'th\xC3\xA9.qj' '" + target.Path() + "'").status, 0);
    EXPECT_TRUE(std::filesystem::exists(target.Path("th\xE9.qj")));
    EXPECT_EQ(Run("delete . 'th\xC3\xA9.qj'").status, 0);
    EXPECT_FALSE(Exists("th\xE9.qj"));

    // A name that is UTF-8 on disk is typed as it is, and so is a new name beside it.
    std::filesystem::copy_file(Text(kShowFolder) + "/reach.qj", scratch.Path("pr\xC3\xA9.qj"));
    EXPECT_EQ(Run("rename . 'pr\xC3\xA9.qj' 'l\xC5\x91" "cs.qj'").status, 0);
    EXPECT_TRUE(Exists("l\xC5\x91" "cs.qj"));
}

// A folder named in Windows-1252 is printed in UTF-8 and typed back so, in every command that
// takes a path, as the folder of a dataset or file and as the folder a copy goes to.
TEST_F(DatasetCommands, FoldersAreTypedAsTheHostPrintsThem) {
    std::filesystem::create_directory(scratch.Path("caf\xE9"));
    std::filesystem::create_directory(scratch.Path("d\xE9p\xF4t"));
    std::filesystem::rename(scratch.Path("reach.qj"), scratch.Path("caf\xE9/caf\xE9.qj"));
    const struct {
        const char* arguments;
        // A line, or part of one, that shows the command reached what it was asked for.
        const char* shown;
    } cases[] = {
        {"show 'caf\xC3\xA9'", "Workspace: caf\xC3\xA9 IsWorkspace: True"},
        {"show 'caf\xC3\xA9/' --class CrossSections --oid 0", "Dataset: caf\xC3\xA9.qj SurveyType: 1000 Classes: 4"},
        {"read 'caf\xC3\xA9/caf\xC3\xA9.qj'", "File: caf\xC3\xA9/caf\xC3\xA9.qj"},
        {"view 'caf\xC3\xA9/caf\xC3\xA9.qj' --find CREST", "Selected: \"CREST\""},
        {"metadata 'caf\xC3\xA9' 'caf\xC3\xA9.qj'", "<sername>LEVEE REACH 5</sername>"},
        {"copy 'caf\xC3\xA9' 'caf\xC3\xA9.qj' 'd\xC3\xA9p\xC3\xB4t'", "\"caf\xC3\xA9.qj\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const HostRun run = Run(c.arguments);
        EXPECT_NE(run.output.find(c.shown), Text::npos) << run.output;
        EXPECT_EQ(run.status, 0);
    }
    EXPECT_TRUE(Exists("d\xE9p\xF4t/caf\xE9.qj"));
}

// The survey's reading problems are in the log until its file is gone.
TEST_F(DatasetCommands, DeleteRemovesBothFilesAndTheirLogEntries) {
    scratch.Write("reach.qj.xml", "<metadata/>\n");
    const HostRun deleted = Run("delete . reach.qj");
    const std::vector<Text> lines = Lines(deleted.output);
    EXPECT_TRUE(Has(lines, "CanDelete: True"));
    EXPECT_TRUE(Has(lines, "Log: 0"));
    EXPECT_FALSE(Exists("reach.qj") || Exists("reach.qj.xml"));
    EXPECT_EQ(deleted.status, 0);

    std::filesystem::copy_file(Text(kShowFolder) + "/reach.qj", scratch.Path("reach.qj"));
    chmod(scratch.Path("reach.qj").c_str(), 0444);
    const HostRun refused = Run("delete . reach.qj");
    EXPECT_TRUE(Exists("reach.qj"));
    EXPECT_TRUE(Has(Lines(refused.output), "Log: 1"));
    EXPECT_TRUE(Has(Lines(refused.output), "Failed: \"reach.qj\" was not deleted: Permission denied"));
    EXPECT_EQ(refused.status, 1);
}

}  // namespace
}  // namespace tesl
