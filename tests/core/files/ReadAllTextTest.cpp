/*
 * Checks that ReadAllText returns a file's bytes unchanged, without converting line ends or
 * stopping at a zero byte, and that a path it cannot read raises an error.
 */
#include <tessaline/core/files/ReadAllText.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <tessaline/platform/automation/RuntimeErrors.h>
#include "tests/platform/automation/ErrorNumberOf.h"
#include "tests/platform/system/ScratchFolder.h"

namespace tesl {
namespace {

TEST(ReadAllText, GivesEveryByteLineEndsIncluded) {
    ScratchFolder folder;
    Text bytes = "PROJCS[\"x\"]\r\n\xB0 end\n";
    // Appended as a single char, since a zero inside a literal would end the string there.
    bytes += '\0';
    bytes += "tail";
    EXPECT_EQ(ReadAllText(folder.Write("a.prj", bytes)), bytes);
    EXPECT_EQ(ReadAllText(folder.Write("empty.prj", "")), "");
}

TEST(ReadAllText, AFileThatCannotBeOpenedRaises) {
    ScratchFolder folder;
    EXPECT_EQ(ErrorNumberOf([&] { ReadAllText(folder.Path("missing.prj")); }), FileNotFound);
    EXPECT_EQ(ErrorNumberOf([&] { ReadAllText(folder.Path()); }), PathFileAccessError);
    // Opening a FIFO to read normally waits for a writer, so it must be refused without waiting.
    ASSERT_EQ(mkfifo(folder.Path("x.prj").c_str(), 0644), 0);
    EXPECT_EQ(ErrorNumberOf([&] { ReadAllText(folder.Path("x.prj")); }), PathFileAccessError);
}

}  // namespace
}  // namespace tesl
