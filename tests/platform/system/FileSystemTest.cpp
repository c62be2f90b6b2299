/*
 * Runs FileSystem on real scratch folders and reads the outcome back mostly through the standard
 * library and system calls, so that a mistake in the class cannot hide itself. Failures are tables
 * of cases: each call's raised error becomes a number through ErrorNumberOf, and after the loop
 * the folder's names and bytes must show that nothing was created, lost or changed. The fixture
 * gives each test its own folder and FileSystem; the tests of symbolic links use LinkedFolders
 * instead, which keeps the links and the files they name apart.
 */
#include <tessaline/platform/system/FileSystem.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <tessaline/platform/automation/RuntimeErrors.h>
#include "tests/platform/automation/ErrorNumberOf.h"
#include "tests/platform/system/LinkedFolders.h"
#include "tests/platform/system/ScratchFolder.h"

namespace tesl {
namespace {

// Binary mode keeps line ends as they are. A file that cannot be opened also gives an empty text,
// so an expected empty result would not prove that the file exists.
Text Contents(const Text& path) {
    std::ifstream file(path, std::ios::binary);
    return Text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The bits a new file gets under the process's mask.
mode_t NewFileMode(const ScratchFolder& folder) {
    const Text probe = folder.Path("probe");
    // The kernel clears the mask's bits from the 0666 asked for: a mask of 022 gives 0644. Asking
    // the kernel this way avoids umask(), which can only be read by setting it.
    close(open(probe.c_str(), O_WRONLY | O_CREAT, 0666));
    const mode_t mode = ModeOf(probe);
    // The probe has to go again, because callers compare the folder's full list of names
    // afterwards.
    unlink(probe.c_str());
    return mode;
}

// A file with the bytes and the permission bits.
Text WriteWithMode(const ScratchFolder& folder, const Text& name, const Text& bytes, mode_t mode) {
    const Text path = folder.Write(name, bytes);
    // The mode is set after the bytes are written, as a file already at 0444 could refuse them.
    // chmod also ignores the process's mask, so the bits are exactly those asked for.
    chmod(path.c_str(), mode);
    return path;
}

// The names directly in a folder, in order, temporary files included, so a test sees what a
// failure left.
std::vector<Text> NamesOf(const Text& folder) {
    std::vector<Text> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // directory_iterator gives entries in no specified order, so without the sort the comparisons
    // with fixed lists would depend on the file system.
    std::sort(names.begin(), names.end());
    return names;
}

// Runs the test in the folder and goes back to where it was.
class ScopedWorkingFolder {
public:
    // The old folder is stored in the initializer list, before the body changes it.
    explicit ScopedWorkingFolder(const Text& folder) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    // The working folder belongs to the whole process, so it must be put back even when an ASSERT
    // leaves the test early. A guard local to a test body ends before the fixture's scratch folder
    // does.
    ~ScopedWorkingFolder() { std::filesystem::current_path(previous_); }
    // A copy would put the folder back a second time, at a moment nobody chose.
    ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
    ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

private:
    std::filesystem::path previous_;
};

// GoogleTest builds a new fixture for each test, so no files carry over from one test to the next.
class FileSystemTest : public ::testing::Test {
protected:
    std::vector<Text> Names() const { return NamesOf(folder.Path()); }

    Text MakeFifo(const Text& name) const {
        const Text path = folder.Path(name);
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions work only in functions that
        // return void.
        EXPECT_EQ(mkfifo(path.c_str(), 0644), 0);
        return path;
    }

    ScratchFolder folder;
    FileSystem files;
};

TEST_F(FileSystemTest, ListsTheFolderFilesByByteValue) {
    for (const char* name : {"b.qj", "B.qj", "a.qj", "\xC3\xA9t\xC3\xA9.qj", "_x.qj", "10.qj", "9.qj", ".hidden"}) folder.Write(name, "");
    // A folder named like a file, the file inside it and a FIFO must all stay out of the list,
    // which holds only regular files directly in the folder.
    std::filesystem::create_directory(folder.Path("sub.qj"));
    folder.Write("sub.qj/inner.qj", "");
    MakeFifo("x.qj");

    const auto names = files.FileNamesIn(folder.Path());
    // This one must stop the test, as the next line dereferences the optional.
    ASSERT_TRUE(names.has_value());
    // The order is that of unsigned bytes: "." (0x2E), digits, "B" (0x42), "_" (0x5F), "a" (0x61),
    // then 0xC3. "10.qj" precedes "9.qj" because "1" is below "9"; numbers are not compared by
    // value.
    EXPECT_EQ(*names, (std::vector<Text>{".hidden", "10.qj", "9.qj", "B.qj", "_x.qj", "a.qj", "b.qj", "\xC3\xA9t\xC3\xA9.qj"}));
}

TEST_F(FileSystemTest, AFolderThatCannotBeListedGivesNothing) {
    const Text file = folder.Write("a.qj", "");
    for (const Text& path : {folder.Path("missing"), file, Text{}}) {
        SCOPED_TRACE(path);
        // No value differs from an empty list: the caller can tell a folder that cannot be read
        // from one without files.
        EXPECT_FALSE(files.FileNamesIn(path).has_value());
    }
}

TEST_F(FileSystemTest, ExistenceInAFolderNeedsAPlainNameAndAFolder) {
    folder.Write("A.qj", "x");
    std::filesystem::create_directory(folder.Path("sub"));
    folder.Write("sub/B.qj", "x");
    MakeFifo("x.qj");
    // The working folder holds A.qj too: an empty folder must not find it there.
    ScopedWorkingFolder working(folder.Path());

    struct Case {
        Text folder;
        Text name;
        bool exists;
    };
    // "sub/B.qj" and "../A.qj" do lead to existing files and are refused for their form alone. The
    // last name has 9 bytes, a NUL among them; cut at the NUL, as a C string would be, it would
    // become "A.qj" and wrongly be found.
    const Case cases[] = {
        {folder.Path(), "A.qj", true},
        {folder.Path() + "/", "A.qj", true},
        {folder.Path("sub"), "B.qj", true},
        {"", "A.qj", false},
        {folder.Path(), "sub/B.qj", false},
        {folder.Path("sub"), "../A.qj", false},
        {folder.Path(), "..", false},
        {folder.Path(), "sub", false},
        {folder.Path(), "x.qj", false},
        {folder.Path(), "missing.qj", false},
        {folder.Path(), Text("A.qj\0.xml", 9), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder + " | " + c.name);
        EXPECT_EQ(files.FileExistsIn(c.folder, c.name), c.exists);
    }
    // FileExists does resolve a relative path against the working folder. This shows that the
    // empty-folder case above fails by rule and not because the file is absent.
    EXPECT_TRUE(files.FileExists("A.qj"));
}

TEST_F(FileSystemTest, TheWriteTestReadsTheModeBitsAlone) {
    struct Case {
        const char* name;
        mode_t mode;
        bool writable;
    };
    // 0464 gives the owner read only and the group read and write, and still counts as writable. A
    // check with access() would answer for the current user instead: no for an ordinary owner of
    // this file, and yes for root even at 0444.
    const Case cases[] = {
        {"rw.qj", 0644, true}, {"group.qj", 0464, true}, {"owner only.qj", 0200, true}, {"read-only.qj", 0444, false}, {"none.qj", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files.IsWritable(WriteWithMode(folder, c.name, "", c.mode)), c.writable);
    }
    // What is missing or no regular file is not writable, whatever its bits; the scratch folder
    // itself is an example.
    EXPECT_FALSE(files.IsWritable(folder.Path("missing.qj")));
    EXPECT_FALSE(files.IsWritable(folder.Path()));
    EXPECT_FALSE(files.IsWritable(MakeFifo("x.qj")));
}

TEST_F(FileSystemTest, ReadsEveryByte) {
    Text bytes = "caf\xE9\r\nline\n";
    // The NUL is appended as a char, since a string literal would end at it. With the lone 0xE9,
    // which is not valid UTF-8, and the mixed line ends, it shows that reading neither converts
    // nor stops early.
    bytes += '\0';
    bytes += "tail\r";
    EXPECT_EQ(files.ReadTextFile(folder.Write("a.qj", bytes)), bytes);
    EXPECT_EQ(files.ReadTextFile(folder.Write("empty.qj", "")), "");
}

TEST_F(FileSystemTest, WhatIsNoFileIsNeverOpened) {
    // Opening a FIFO for reading normally blocks until a writer appears, so a member that opened
    // first and checked the type later could hang here instead of failing.
    const Text fifo = MakeFifo("x.qj");
    const Text source = folder.Write("a.qj", "survey");
    struct Case {
        const char* what;
        std::function<void()> call;
        Long error;
    };
    // The same FIFO gives two errors: reading, writing and copying report an access error, while
    // moving and deleting treat whatever is no regular file as not found. The path with a NUL
    // starts with the path of an existing file, so cutting it at the NUL would read "a.qj" without
    // an error.
    const Case cases[] = {
        {"read a FIFO", [&] { files.ReadTextFile(fifo); }, PathFileAccessError},
        {"read a folder", [&] { files.ReadTextFile(folder.Path()); }, PathFileAccessError},
        {"read a missing file", [&] { files.ReadTextFile(folder.Path("missing.qj")); }, FileNotFound},
        {"read below a file", [&] { files.ReadTextFile(source + "/a.qj"); }, FileNotFound},
        {"read an empty path", [&] { files.ReadTextFile(""); }, BadFileName},
        {"read a path with a NUL", [&] { files.ReadTextFile(source + Text(1, '\0') + "x"); }, BadFileName},
        {"write over a FIFO", [&] { files.WriteTextFile(fifo, "text"); }, PathFileAccessError},
        {"write over a folder", [&] { files.WriteTextFile(folder.Path(), "text"); }, PathFileAccessError},
        {"copy a FIFO", [&] { files.CopyFile(fifo, folder.Path("copy.qj"), true); }, PathFileAccessError},
        {"copy over a FIFO", [&] { files.CopyFile(source, fifo, true); }, PathFileAccessError},
        {"move a FIFO", [&] { files.MoveFile(fifo, folder.Path("moved.qj")); }, FileNotFound},
        {"delete a FIFO", [&] { files.DeleteFile(fifo); }, FileNotFound},
        {"delete a folder", [&] { files.DeleteFile(folder.Path()); }, FileNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorNumberOf(c.call), c.error);
    }
    // Both entries are still there, so the FIFO was neither moved, deleted nor replaced, and no
    // "copy.qj" was begun.
    EXPECT_EQ(Names(), (std::vector<Text>{"a.qj", "x.qj"}));
    EXPECT_FALSE(files.FileExists(fifo));
    EXPECT_EQ(Contents(source), "survey");
}

TEST_F(FileSystemTest, WritingReplacesTheFileAndKeepsItsPermissionBits) {
    // The old text is the longer one, so a write that failed to cut the file would leave its tail
    // behind "new".
    const Text path = WriteWithMode(folder, "a.qj.xml", "old, and longer than the new text", 0640);
    files.WriteTextFile(path, "new");
    EXPECT_EQ(Contents(path), "new");
    EXPECT_EQ(ModeOf(path), 0640u);

    const Text created = folder.Path("b.qj.xml");
    files.WriteTextFile(created, "<metadata />\n");
    EXPECT_EQ(Contents(created), "<metadata />\n");
    // A file that did not exist has no bits to keep, so it must get those of any newly created
    // file, not the private ones a temporary file may have.
    EXPECT_EQ(ModeOf(created), NewFileMode(folder));
    EXPECT_EQ(Names(), (std::vector<Text>{"a.qj.xml", "b.qj.xml"}));
}

TEST_F(FileSystemTest, AFailedWriteLeavesTheFolderAsItWas) {
    // Renaming a temporary file over a target needs write permission on the folder only, so the
    // system would let a 0444 file be replaced. The refusal has to come from looking at the file's
    // own bits.
    const Text readOnly = WriteWithMode(folder, "read-only.qj", "kept", 0444);
    const Text file = folder.Write("a.qj", "kept");
    struct Case {
        const char* what;
        Text path;
        Long error;
    };
    // The folder "missing" is absent in two cases, yet the errors differ: "missing/a.qj.xml" names
    // a file in a folder that is not there, while "missing/" names no file at all.
    const Case cases[] = {
        {"a read-only file", readOnly, PermissionDenied},
        {"a folder that does not exist", folder.Path("missing/a.qj.xml"), PathNotFound},
        {"a folder that cannot exist", file + "/a.qj.xml", PathNotFound},
        {"a path ending in a separator", folder.Path("missing/"), PathFileAccessError},
        {"an empty path", "", BadFileName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorNumberOf([&] { files.WriteTextFile(c.path, "new"); }), c.error);
    }
    EXPECT_EQ(Names(), (std::vector<Text>{"a.qj", "read-only.qj"}));
    EXPECT_EQ(Contents(readOnly), "kept");
    EXPECT_EQ(ModeOf(readOnly), 0444u);
}

TEST_F(FileSystemTest, CopiesBytesAndPermissionBits) {
    // 0640 differs from the 0644 a new file gets under the common mask 022, so the mode check
    // shows that the bits come from the source.
    const Text source = WriteWithMode(folder, "a.qj", "survey\r\n", 0640);
    const Text target = folder.Path("b.qj");
    files.CopyFile(source, target, false);
    EXPECT_EQ(Contents(target), "survey\r\n");
    EXPECT_EQ(ModeOf(target), 0640u);

    folder.Write("b.qj", "older");
    // Without the overwrite flag an existing target is an error and keeps its bytes; the same call
    // with the flag then replaces them.
    EXPECT_EQ(ErrorNumberOf([&] { files.CopyFile(source, target, false); }), FileAlreadyExists);
    EXPECT_EQ(Contents(target), "older");
    files.CopyFile(source, target, true);
    EXPECT_EQ(Contents(target), "survey\r\n");
    EXPECT_EQ(Contents(source), "survey\r\n");
}

TEST_F(FileSystemTest, AFailedCopyLeavesNoFileBehind) {
    const Text source = folder.Write("a.qj", "survey");
    const Text readOnly = WriteWithMode(folder, "read-only.qj", "kept", 0444);
    struct Case {
        const char* what;
        Text source;
        Text target;
        Long error;
    };
    // Overwriting is allowed in every case, so none of these errors is about the target existing.
    // The numbers tell the two ends apart: FileNotFound for the source, PathNotFound for the
    // target's folder.
    const Case cases[] = {
        {"a missing source", folder.Path("missing.qj"), folder.Path("b.qj"), FileNotFound},
        {"a read-only target", source, readOnly, PermissionDenied},
        {"a target folder that does not exist", source, folder.Path("missing/a.qj"), PathNotFound},
        {"a target folder that cannot exist", source, source + "/a.qj", PathNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorNumberOf([&] { files.CopyFile(c.source, c.target, true); }), c.error);
    }
    EXPECT_EQ(Names(), (std::vector<Text>{"a.qj", "read-only.qj"}));
    EXPECT_EQ(Contents(readOnly), "kept");
}

TEST_F(FileSystemTest, MovingNeverReplacesAFile) {
    // A read-only file may be moved, though DeleteFile refuses it: a move changes its name and not
    // its bytes.
    const Text source = WriteWithMode(folder, "a.qj", "survey", 0444);
    const Text target = folder.Path("b.qj");
    files.MoveFile(source, target);
    EXPECT_EQ(Names(), (std::vector<Text>{"b.qj"}));
    EXPECT_EQ(Contents(target), "survey");

    const Text taken = folder.Write("c.qj", "other");
    struct Case {
        const char* what;
        Text source;
        Text target;
        Long error;
    };
    // A plain rename() would silently replace "c.qj" and would succeed without doing anything when
    // both names are the same, so both refusals are rules of MoveFile itself.
    const Case cases[] = {
        {"an existing target", target, taken, FileAlreadyExists},
        {"the same name", target, target, FileAlreadyExists},
        {"a missing source", folder.Path("missing.qj"), folder.Path("d.qj"), FileNotFound},
        {"a target folder that does not exist", target, folder.Path("missing/b.qj"), PathNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorNumberOf([&] { files.MoveFile(c.source, c.target); }), c.error);
    }
    EXPECT_EQ(Names(), (std::vector<Text>{"b.qj", "c.qj"}));
    EXPECT_EQ(Contents(target), "survey");
    EXPECT_EQ(Contents(taken), "other");
}

TEST_F(FileSystemTest, DeletingRefusesAReadOnlyFile) {
    const Text path = folder.Write("a.qj", "survey");
    const Text readOnly = WriteWithMode(folder, "read-only.qj", "kept", 0444);
    files.DeleteFile(path);
    // Deleting a file that is already gone raises; it does not pass as done.
    EXPECT_EQ(ErrorNumberOf([&] { files.DeleteFile(path); }), FileNotFound);
    EXPECT_EQ(ErrorNumberOf([&] { files.DeleteFile(readOnly); }), PermissionDenied);
    EXPECT_EQ(Names(), (std::vector<Text>{"read-only.qj"}));
    // Forced, as for a file the caller made itself a moment ago.
    files.DeleteFile(readOnly, true);
    EXPECT_TRUE(Names().empty());
}

// A file moved aside keeps its bytes and mode under a hidden name of its own folder, out of the
// way of every name a user gives, and comes back by that name.
TEST_F(FileSystemTest, AFileMovedAsideTakesAHiddenNameInItsFolder) {
    const Text path = WriteWithMode(folder, "a.qj", "survey", 0444);
    const Text aside = files.MoveAside(path);
    EXPECT_TRUE(aside.starts_with(folder.Path(".tessaline-"))) << aside;
    // The first file still holds its hidden name, so a second one moved aside must get another or
    // it would replace the first.
    EXPECT_NE(files.MoveAside(folder.Write("b.qj", "other")), aside);
    EXPECT_EQ(Contents(aside), "survey");
    EXPECT_EQ(ModeOf(aside), 0444u);
    EXPECT_FALSE(files.FileExists(path));
    files.MoveFile(aside, path);
    EXPECT_EQ(Contents(path), "survey");
    {
        const ScopedWorkingFolder inside(folder.Path());
        // A relative path gives a relative hidden name, with no folder put before it. It can only
        // be used while the working folder stays the same.
        EXPECT_TRUE(files.MoveAside("a.qj").starts_with(".tessaline-"));
    }

    std::filesystem::create_directory(folder.Path("sub.qj"));
    const std::pair<Text, Long> refused[] = {
        {folder.Path("missing.qj"), FileNotFound}, {folder.Path("sub.qj"), FileNotFound}, {"", BadFileName}};
    for (const auto& [path, error] : refused) {
        SCOPED_TRACE(path);
        // The lambda captures this copy because capturing a structured binding is not allowed
        // before C++20, and some compilers refused it even later.
        const Text missing = path;
        EXPECT_EQ(ErrorNumberOf([&] { files.MoveAside(missing); }), error);
    }
    // The three entries are the hidden names of "a.qj", moved aside again after its return, and of
    // "b.qj", and the untouched folder "sub.qj".
    EXPECT_EQ(Names().size(), 3u);
}

// A write through a symbolic link, or a link to a link, relative or absolute, replaces the
// file the link names from a temporary file beside that file, and keeps its permission bits;
// the links stay links, holding what they held. A copy over a link writes the same way.
TEST(FileSystemThroughLinks, AWriteReplacesTheFileTheLinkNames) {
    LinkedFolders folders;
    const Text real = folders.RealFile("sample.pro", "old", 0640);
    const Text source = folders.RealFile("source.pro", "copied", 0600);
    // A relative link is resolved from the folder that holds the link, here "links", and not from
    // the working folder.
    const Text link = folders.Link("l.pro", "../real/sample.pro");
    const Text linkToLink = folders.Link("ll.pro", "l.pro");
    const Text absolute = folders.Link("abs.pro", real);
    FileSystem files;
    struct Case {
        const char* what;
        std::function<void()> write;
        Text bytes;
        mode_t mode;
    };
    // A copy gives the file its source's bits, as it does without a link.
    const Case cases[] = {
        {"a relative link", [&] { files.WriteTextFile(link, "through l"); }, "through l", 0640},
        {"a link to a link", [&] { files.WriteTextFile(linkToLink, "through ll"); }, "through ll", 0640},
        {"an absolute link", [&] { files.WriteTextFile(absolute, "through abs"); }, "through abs", 0640},
        {"a copy over a link", [&] { files.CopyFile(source, link, true); }, "copied", 0600},
    };
    // The cases share one file and run in order. Each writes different bytes, so a write that did
    // nothing would show; the copy comes last because it changes the mode from 0640 to 0600.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.write();
        EXPECT_EQ(Contents(real), c.bytes);
        EXPECT_EQ(ModeOf(real), c.mode);
    }
    // LinkText gives an empty text for anything but a link, so these checks also fail if a write
    // put a regular file in a link's place.
    EXPECT_EQ(LinkedFolders::LinkText(link), "../real/sample.pro");
    EXPECT_EQ(LinkedFolders::LinkText(linkToLink), "l.pro");
    EXPECT_EQ(LinkedFolders::LinkText(absolute), real);
    EXPECT_EQ(NamesOf(folders.Real()), (std::vector<Text>{"sample.pro", "source.pro"}));
    EXPECT_EQ(NamesOf(folders.Links()), (std::vector<Text>{"abs.pro", "l.pro", "ll.pro"}));
}

// A link that names no file is refused with a message that says so, and no file appears
// where it points; a link to a read-only file, or a loop of links, is refused as well.
TEST(FileSystemThroughLinks, ALinkThatNamesNoWritableFileIsRefused) {
    LinkedFolders folders;
    const Text readOnly = folders.RealFile("kept.pro", "kept", 0444);
    struct Case {
        const char* what;
        Text path;
        Long error;
        const char* description;
    };
    // A symbolic link may be made before its target exists, which allows the dangling ones and the
    // loop. The comma expression makes both links of the loop and yields the path of "loop-a".
    const Case cases[] = {
        {"a dangling link", folders.Link("gone.pro", "../real/gone.pro"), FileNotFound, "Symbolic link to a missing file"},
        {"a link to a dangling link", folders.Link("to-gone.pro", "gone.pro"), FileNotFound, "Symbolic link to a missing file"},
        {"a link into a missing folder", folders.Link("nowhere.pro", "../missing/a.pro"), FileNotFound, "Symbolic link to a missing file"},
        {"a link to a read-only file", folders.Link("read-only.pro", "../real/kept.pro"), PermissionDenied, "Permission denied"},
        {"a loop of links", (folders.Link("loop-b", "loop-a"), folders.Link("loop-a", "loop-b")), PathFileAccessError, "Path/File access error"},
    };
    FileSystem files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // ErrorNumberOf would give the number alone, and here the message counts as well.
        try {
            files.WriteTextFile(c.path, "new");
            ADD_FAILURE() << "written";
        } catch (const ComError& error) {
            EXPECT_EQ(error.Number(), c.error);
            // rfind from position 0 can match only at the start, so the description may go on
            // after the expected words.
            EXPECT_EQ(error.Description().rfind(c.description, 0), 0u) << error.Description();
        }
    }
    EXPECT_EQ(NamesOf(folders.Real()), (std::vector<Text>{"kept.pro"}));
    EXPECT_EQ(Contents(readOnly), "kept");
    EXPECT_FALSE(std::filesystem::exists(folders.Real() + "/../missing"));
    EXPECT_EQ(LinkedFolders::LinkText(folders.Links("gone.pro")), "../real/gone.pro");
    // Six links from five cases, as the loop needs two; none was removed and no temporary file was
    // left beside them.
    EXPECT_EQ(NamesOf(folders.Links()).size(), 6u);
}

}  // namespace
}  // namespace tesl
