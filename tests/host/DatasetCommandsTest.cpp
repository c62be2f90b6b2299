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

TEST_F(DatasetCommands, MetadataOfANameOutsideTheFolderIsNone) {
    for (const char* name : {"missing.qj", "../reach.qj", "/etc/passwd"}) {
        const HostRun run = Run(Text("metadata . '") + name + "' --save");
        const std::vector<Text> lines = Lines(run.output);
        EXPECT_EQ(lines.front(), "NoMetadata") << name;
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[1].rfind(Text("Failed: no metadata for \"") + name + "\"", 0), 0u) << lines[1];
        EXPECT_EQ(run.status, 1) << name;
    }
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

TEST_F(DatasetCommands, RenameMovesBothFilesAndRefusesToMakeATraverse) {
    scratch.Write("reach.qj.xml", "<metadata/>\n");
    const std::vector<Text> renamed = Lines(Run("rename . reach.qj levee.qj").output);
    EXPECT_TRUE(Has(renamed, "Renamed: levee.qj"));
    EXPECT_TRUE(Exists("levee.qj") && Exists("levee.qj.xml"));
    EXPECT_FALSE(Exists("reach.qj") || Exists("reach.qj.xml"));

    const std::vector<Text> refused = Lines(Run("rename . levee.qj levee.83").output);
    EXPECT_TRUE(Has(refused, "Renamed: levee.qj"));
    EXPECT_TRUE(Exists("levee.qj") && Exists("levee.qj.xml"));
    EXPECT_FALSE(Exists("levee.83"));
    EXPECT_EQ(refused.back().rfind("Dialog: \"", 0), 0u) << refused.back();
}

// The rename reports its refusal in the error dialog and answers the name it kept.
TEST_F(DatasetCommands, ARefusedRenameFails) {
    scratch.Write("taken.qj", "#H00 QJ09\r\n");
    const std::pair<const char*, const char*> cases[] = {
        {"taken.qj", "File already exists"},
        {"../x.qj", "The new name is not a plain file name : ../x.qj"},
        {"reach.83", "A rename cannot make a survey file a traverse or baseline file, or the reverse : reach.83"},
    };
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        const HostRun run = Run(Text("rename . reach.qj '") + name + "'");
        EXPECT_TRUE(Has(Lines(run.output), "Failed: \"reach.qj\" was not renamed: " + Text(reason)));
        EXPECT_TRUE(Exists("reach.qj"));
        EXPECT_EQ(run.status, 1);
    }
    const HostRun done = Run("rename . reach.qj levee.qj");
    EXPECT_EQ(done.output.find("Failed: "), Text::npos);
    EXPECT_EQ(done.status, 0);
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
