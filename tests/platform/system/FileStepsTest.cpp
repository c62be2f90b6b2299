#include <tessaline/platform/system/FileSystem.h>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <functional>

#include <tessaline/platform/automation/ComError.h>
#include "tests/platform/automation/ErrorNumberOf.h"
#include "tests/platform/system/FolderSnapshot.h"
#include "tests/platform/system/ScratchFolder.h"

namespace tesl {
namespace {

TEST(FileSteps, CountsAndFailsTheChosenStepOnce) {
    FileSteps steps;
    steps.FailStep(2, ENOSPC);
    EXPECT_EQ(steps.Take(), 0);
    EXPECT_EQ(steps.Take(), ENOSPC);
    EXPECT_EQ(steps.Take(), 0);
    EXPECT_EQ(steps.Taken(), 3);
    steps.FailStep(1, ENOSPC);
    EXPECT_EQ(ErrorNumberOf([&] { steps.Step(FileNotFound); }), DiskFull);
    steps.FailStep(0, EIO);
    EXPECT_EQ(steps.Take(), 0);
}

// One member of the file system over a folder holding "old" (bytes "old", mode 0640), and
// the folder it must leave when it succeeds.
struct Member {
    const char* name;
    std::function<void(FileSystem&, const ScratchFolder&)> run;
    FolderSnapshot done;
};

// Whichever single step fails, the member raises and the folder is as it was: no target
// half written, no temporary file left, the old file whole and with its mode. Once no step
// fails, the member does its work.
TEST(FileSteps, AFailedStepOfAnyMemberLeavesTheFolderAsItWas) {
    const Member members[] = {
        {"WriteTextFile",
         [](FileSystem& files, const ScratchFolder& folder) { files.WriteTextFile(folder.Path("old"), "new"); },
         {{"old", "new"}}},
        {"WriteTextFile of a new file",
         [](FileSystem& files, const ScratchFolder& folder) { files.WriteTextFile(folder.Path("new"), "new"); },
         {{"old", "old"}, {"new", "new"}}},
        {"CopyFile",
         [](FileSystem& files, const ScratchFolder& folder) {
             files.CopyFile(folder.Path("old"), folder.Path("copy"), false);
         },
         {{"old", "old"}, {"copy", "old"}}},
        {"MoveFile",
         [](FileSystem& files, const ScratchFolder& folder) { files.MoveFile(folder.Path("old"), folder.Path("moved")); },
         {{"moved", "old"}}},
        {"DeleteFile", [](FileSystem& files, const ScratchFolder& folder) { files.DeleteFile(folder.Path("old")); }, {}},
    };
    for (const Member& member : members) {
        SCOPED_TRACE(member.name);
        for (Long step = 1;; ++step) {
            SCOPED_TRACE("failing step " + std::to_string(step));
            ScratchFolder folder;
            folder.Write("old", "old");
            ::chmod(folder.Path("old").c_str(), 0640);
            const FolderSnapshot before = SnapshotOf(folder.Path());
            FileSystem files;
            files.Steps().FailStep(step, EIO);
            const Long number = ErrorNumberOf([&] { member.run(files, folder); });
            if (files.Steps().Taken() < step) {
                EXPECT_EQ(number, 0);
                EXPECT_EQ(SnapshotOf(folder.Path()), member.done);
                EXPECT_GT(step, 2);
                break;
            }
            EXPECT_EQ(number, PathFileAccessError);
            EXPECT_EQ(SnapshotOf(folder.Path()), before);
            struct stat status {};
            ::stat(folder.Path("old").c_str(), &status);
            EXPECT_EQ(status.st_mode & 07777, 0640u);
        }
    }
}

}  // namespace
}  // namespace tesl
