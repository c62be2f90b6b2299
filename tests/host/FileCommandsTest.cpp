#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/host/HostFixture.h"
#include "tests/host/HostProgramFixture.h"

namespace tesl {
namespace {

// A file made immutable for the test's life, as `chattr +i` makes it: not even the superuser
// renames or removes it. Only the superuser may set the flag, on file systems that have it.
class ImmutableFile {
public:
    explicit ImmutableFile(Text path) : path_(std::move(path)), set_(Flag(true)) {}
    ~ImmutableFile() {
        if (set_) Flag(false);
    }
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;

    bool IsSet() const { return set_; }

private:
    bool Flag(bool on) const {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    Text path_;
    bool set_;
};

// The file commands and the metadata save on a scratch copy of the show fixture's survey,
// with a metadata file beside it.
class FileCommands : public DataSourceProgram {
protected:
    void SetUp() override {
        DataSourceProgram::SetUp();
        std::filesystem::copy_file(Text(kShowFolder) + "/reach.qj", scratch.Path("reach.qj"));
        scratch.Write("reach.qj.xml", "<metadata/>\n");
    }
    HostRun Run(const Text& arguments) const { return Host(arguments, scratch.Path()); }
    std::vector<Text> Names() const {
        std::vector<Text> names;
        for (const auto& entry : std::filesystem::directory_iterator(scratch.Path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    static bool Has(const std::vector<Text>& lines, const Text& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    static bool HasRenamedLine(const std::vector<Text>& lines) {
        return std::any_of(lines.begin(), lines.end(), [](const Text& line) { return line.starts_with("Renamed: "); });
    }
    // A refused command: its Failed line, no new name printed, exit 1 and the folder as it was.
    void ExpectRefused(const Text& arguments, const Text& failed, const std::vector<Text>& names) const {
        const HostRun run = Run(arguments);
        const std::vector<Text> lines = Lines(run.output);
        EXPECT_TRUE(Has(lines, failed)) << run.output;
        EXPECT_FALSE(HasRenamedLine(lines)) << run.output;
        EXPECT_EQ(Names(), names);
        EXPECT_EQ(run.status, 1);
    }

    ScratchFolder scratch;
};

// A metadata file that cannot go keeps its survey file: the command says so and which file
// stood in the way, and prints no new name.
TEST_F(FileCommands, AnUndeletableMetadataFileKeepsTheWholeDataset) {
    const ImmutableFile immutable(scratch.Path("reach.qj.xml"));
    if (!immutable.IsSet()) {
        GTEST_SKIP() << "the immutable flag cannot be set here: it needs the superuser and a file system that has it";
    }
    const std::pair<const char*, const char*> cases[] = {
        {"delete . reach.qj",
         "Failed: \"reach.qj\" was not deleted: Permission denied : reach.qj.xml; nothing was deleted"},
        {"rename . reach.qj levee.qj",
         "Failed: \"reach.qj\" was not renamed: Permission denied : reach.qj.xml; both files keep their names"},
    };
    for (const auto& [arguments, failed] : cases) {
        SCOPED_TRACE(arguments);
        ExpectRefused(arguments, failed, {"reach.qj", "reach.qj.xml"});
    }
}

// A rename or copy refused prints no new name and touches nothing.
TEST_F(FileCommands, ARefusedNewNameIsNeverPrintedAsDone) {
    ScratchFolder target;
    scratch.Write("taken.qj", "#H00 QJ09\r\n");
    const std::pair<Text, Text> cases[] = {
        {"rename . reach.qj .qj",
         "Failed: \"reach.qj\" was not renamed: The new name has nothing before its extension : .qj"},
        {"rename . reach.qj taken.qj", "Failed: \"reach.qj\" was not renamed: File already exists : taken.qj"},
        {"copy . reach.qj '" + target.Path() + "' .qj",
         "Failed: \"reach.qj\" was not copied: The copy's name has nothing before its extension : .qj"},
    };
    for (const auto& [arguments, failed] : cases) {
        SCOPED_TRACE(arguments);
        ExpectRefused(arguments, failed, {"reach.qj", "reach.qj.xml", "taken.qj"});
        EXPECT_TRUE(std::filesystem::is_empty(target.Path()));
    }
}

// Saved by the superuser, another user's metadata file stays theirs, with its mode.
TEST_F(FileCommands, AMetadataSaveKeepsWhoOwnsTheFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can hand a file to another user to test with";
    const Text path = scratch.Path("reach.qj.xml");
    ASSERT_EQ(::chown(path.c_str(), 4321, 8765), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const HostRun run = Run("metadata . reach.qj --save");
    EXPECT_EQ(run.status, 0) << run.output;
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 8765u);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_GT(status.st_size, 20);
}

}  // namespace
}  // namespace tesl
