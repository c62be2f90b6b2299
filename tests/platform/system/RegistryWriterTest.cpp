/*
 * Changes a real registry file in a scratch folder, then checks what RegistryKey reads back and
 * the exact bytes left on disk. A key must be created before values can be set in it, and a
 * refused change answers a code and leaves the file as it was. Outside a batch a change reaches
 * the file at once; while a RegistryBatch lives, changes wait for its Commit. The fixture starts
 * each test with a comment line and an unrelated key, so damage to lines a test did not touch
 * shows up.
 */
#include <tessaline/platform/system/Registry.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/platform/system/LinkedFolders.h"
#include "tests/platform/system/ScopedRegistry.h"

namespace tesl {
namespace {

const char* const kWriterKey = "Software\\KORVA\\Tessaline\\Test";

// Binary mode keeps CR LF pairs visible to the comparisons. A file that cannot be opened reads as
// empty text.
Text ReadFile(const Text& path) {
    std::ifstream file(path, std::ios::binary);
    return Text(std::istreambuf_iterator<char>(file), {});
}

std::optional<RegistryValue> QueryWritten(std::string_view key, std::string_view value) {
    const auto opened = RegistryKey::Open(HKEY_LOCAL_MACHINE, key);
    return opened ? opened->QueryValue(value) : std::nullopt;
}

class RegistryWriter : public ::testing::Test {
protected:
    ScopedRegistry registry{"; kept as written\n[HKEY_LOCAL_MACHINE\\Software\\Other]\nKept=REG_SZ:yes\n"};
    // Must stay declared after the registry member: members are initialised in order of
    // declaration, and the path comes from the variable that ScopedRegistry sets.
    Text path = RegistryFilePath();
};

TEST_F(RegistryWriter, StoresEveryValueTypeAndReadsItBack) {
    ASSERT_EQ(CreateRegistryKey(HKEY_LOCAL_MACHINE, kWriterKey), 0);
    // The values are ones a file of plain lines could easily damage: leading blanks, a line end
    // inside a text, an empty name, NUL and line feed bytes, and a byte that is not UTF-8. The
    // explicit lengths 4 and 3 keep the NULs, and the split literal keeps "ce" from being read as
    // more hex digits of \xE8.
    const struct {
        const char* name;
        RegistryValue value;
    } cases[] = {
        {"Plain", {REG_SZ, Text("  blanks = kept  ")}},
        {"Lines", {REG_SZ, Text("first\r\nsecond")}},
        {"", {REG_SZ, Text("the unnamed value")}},
        {"Expanded", {REG_EXPAND_SZ, Text("%HOME%/tables")}},
        {"Number", {REG_DWORD, Long{-7}}},
        {"Strings", {REG_MULTI_SZ, Text("a\0bc", 4)}},
        {"Bytes", {REG_BINARY, Text("\x00\xFF\x0A", 3)}},
        {"Latin",
         {REG_SZ, Text("Pi\xE8"
                       "ce")}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(SetRegistryValue(HKEY_LOCAL_MACHINE, kWriterKey, c.name, c.value), 0) << c.name;
    }
    const auto key = RegistryKey::Open(HKEY_LOCAL_MACHINE, kWriterKey);
    ASSERT_TRUE(key.has_value());
    // Values come back in the order they were set, which lets the loop below compare by index.
    ASSERT_EQ(key->Values().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(key->Values()[i].name, cases[i].name);
        EXPECT_EQ(key->Values()[i].value.type, cases[i].value.type);
        EXPECT_EQ(key->Values()[i].value.data, cases[i].value.data);
    }
    // What the library wrote before, and the user's own lines, stay as they were.
    EXPECT_TRUE(
        ReadFile(path).starts_with("; kept as written\n[HKEY_LOCAL_MACHINE\\Software\\Other]\nKept=REG_SZ:yes\n"));
}

TEST_F(RegistryWriter, AValueWrittenAgainReplacesTheOldOneAndMovesLast) {
    CreateRegistryKey(HKEY_LOCAL_MACHINE, kWriterKey);
    SetRegistryValue(HKEY_LOCAL_MACHINE, kWriterKey, "First", {REG_SZ, Text("1")});
    SetRegistryValue(HKEY_LOCAL_MACHINE, kWriterKey, "Second", {REG_SZ, Text("2")});
    // The name matches "First" despite its case, and the type changes along with the data. The old
    // line goes and the new one is put at the end, so "Second" moves up to index 0.
    SetRegistryValue(HKEY_LOCAL_MACHINE, kWriterKey, "FIRST", {REG_DWORD, Long{3}});
    const auto key = RegistryKey::Open(HKEY_LOCAL_MACHINE, kWriterKey);
    ASSERT_EQ(key->Values().size(), 2u);
    EXPECT_EQ(key->Values()[0].name, "Second");
    EXPECT_EQ(key->Values()[1].value.data, (std::variant<Text, Long>{Long{3}}));
    // Creating a key that exists changes nothing.
    const Text before = ReadFile(path);
    EXPECT_EQ(CreateRegistryKey(HKEY_LOCAL_MACHINE, kWriterKey), 0);
    EXPECT_EQ(ReadFile(path), before);
}

TEST_F(RegistryWriter, DeletingAKeyRemovesItsSubkeysAndNothingElse) {
    CreateRegistryKey(HKEY_LOCAL_MACHINE, kWriterKey);
    CreateRegistryKey(HKEY_LOCAL_MACHINE, Text(kWriterKey) + "\\Inner");
    SetRegistryValue(HKEY_LOCAL_MACHINE, Text(kWriterKey) + "\\Inner", "Deep", {REG_SZ, Text("x")});
    // This key begins with the same text as the deleted one but is no subkey of it. Deleting by a
    // bare text prefix would take it too.
    CreateRegistryKey(HKEY_LOCAL_MACHINE, Text(kWriterKey) + "Sibling");
    EXPECT_EQ(DeleteRegistryKey(HKEY_LOCAL_MACHINE, "software\\korva\\tessaline\\TEST"), 0);
    EXPECT_FALSE(RegistryKey::Open(HKEY_LOCAL_MACHINE, kWriterKey).has_value());
    EXPECT_FALSE(RegistryKey::Open(HKEY_LOCAL_MACHINE, Text(kWriterKey) + "\\Inner").has_value());
    EXPECT_TRUE(RegistryKey::Open(HKEY_LOCAL_MACHINE, Text(kWriterKey) + "Sibling").has_value());
    EXPECT_EQ(QueryWritten("Software\\Other", "Kept")->data, (std::variant<Text, Long>{"yes"}));
    // The key is already gone, so a second deletion is answered with a code instead of passing as
    // success.
    EXPECT_EQ(DeleteRegistryKey(HKEY_LOCAL_MACHINE, kWriterKey), kRegistryKeyMissing);
}

TEST_F(RegistryWriter, RefusesWhatItCannotWriteAndLeavesTheFileAsItWas) {
    CreateRegistryKey(HKEY_LOCAL_MACHINE, kWriterKey);
    const Text before = ReadFile(path);
    // The calls run here, while the table is being built; the loop afterwards merely compares
    // their answers. The file is therefore compared once, after all the refused changes together.
    const struct {
        const char* name;
        Long result;
        Long expected;
    } cases[] = {
        {"value of a missing key", SetRegistryValue(HKEY_LOCAL_MACHINE, "Software\\Missing", "V", {REG_SZ, Text("x")}),
         kRegistryKeyMissing},
        {"unknown root", CreateRegistryKey(static_cast<Long>(0x80000005u), kWriterKey), kRegistryKeyMissing},
        {"name with '='", SetRegistryValue(HKEY_LOCAL_MACHINE, kWriterKey, "a=b", {REG_SZ, Text("x")}), kRegistryInvalidName},
        {"name with a line end", SetRegistryValue(HKEY_LOCAL_MACHINE, kWriterKey, "a\nb", {REG_SZ, Text("x")}),
         kRegistryInvalidName},
        {"name '@'", SetRegistryValue(HKEY_LOCAL_MACHINE, kWriterKey, "@", {REG_SZ, Text("x")}), kRegistryInvalidName},
        {"key with ']'", CreateRegistryKey(HKEY_LOCAL_MACHINE, "Software\\a]b"), kRegistryInvalidName},
        {"key with an empty part", CreateRegistryKey(HKEY_LOCAL_MACHINE, "Software\\\\b"), kRegistryInvalidName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result, c.expected);
    }
    EXPECT_EQ(ReadFile(path), before);
}

TEST_F(RegistryWriter, AReadOnlyFileIsNeitherReplacedNorChanged) {
    const Text before = ReadFile(path);
    // On POSIX systems, renaming a new file over this one needs write permission on the folder,
    // not on the file. The refusal therefore has to come from looking at the file's own mode.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    EXPECT_EQ(CreateRegistryKey(HKEY_LOCAL_MACHINE, kWriterKey), kRegistryAccessDenied);
    EXPECT_EQ(ReadFile(path), before);
}

TEST_F(RegistryWriter, KeepsTheFilesLineEndsAndLeavesNoTemporaryFile) {
    // The file now uses CR LF, so the added line must end that way too and not with a lone LF.
    registry.Rewrite("[HKEY_LOCAL_MACHINE\\Software\\Other]\r\nKept=REG_SZ:yes\r\n");
    SetRegistryValue(HKEY_LOCAL_MACHINE, "Software\\Other", "Added", {REG_DWORD, Long{1}});
    EXPECT_EQ(ReadFile(path), "[HKEY_LOCAL_MACHINE\\Software\\Other]\r\nKept=REG_SZ:yes\r\nAdded=REG_DWORD:1\r\n");
    const auto folder = std::filesystem::path(path).parent_path();
    // The one entry in the folder is the registry file itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(RegistryWriter, CreatesAMissingFileAndItsFolder) {
    const Text nested = std::filesystem::path(path).parent_path().string() + "/new/folder/registry";
    // Overrides the variable the fixture has set, and puts the fixture's value back when the test
    // ends.
    ScopedVariable elsewhere("TESSALINE_REGISTRY", nested);
    // Setting a value creates neither the key nor the file. Creating the key does both, folders
    // included, and the new file gets plain LF line ends.
    EXPECT_EQ(SetRegistryValue(HKEY_LOCAL_MACHINE, kWriterKey, "V", {REG_SZ, Text("x")}), kRegistryKeyMissing);
    ASSERT_EQ(CreateRegistryKey(HKEY_LOCAL_MACHINE, kWriterKey), 0);
    EXPECT_EQ(ReadFile(nested), "[HKEY_LOCAL_MACHINE\\Software\\KORVA\\Tessaline\\Test]\n");
}

// A registry file named through a link to a link to a file kept elsewhere: a change replaces
// that file, which keeps its permission bits, and the links stay as they were. A link that
// names no file gets no new file behind it.
TEST_F(RegistryWriter, AChangeThroughALinkReplacesTheFileItNames) {
    LinkedFolders folders;
    const Text real = folders.RealFile("registry", "[HKEY_LOCAL_MACHINE\\Software\\Other]\nKept=REG_SZ:yes\n", 0600);
    // A relative link is resolved from the folder that holds the link, hence the step up with
    // "..".
    const Text link = folders.Link("registry", "../real/registry");
    const Text linkToLink = folders.Link("current", "registry");
    {
        ScopedVariable through("TESSALINE_REGISTRY", linkToLink);
        ASSERT_EQ(SetRegistryValue(HKEY_LOCAL_MACHINE, "Software\\Other", "Added", {REG_DWORD, Long{1}}), 0);
    }
    EXPECT_EQ(ReadFile(real), "[HKEY_LOCAL_MACHINE\\Software\\Other]\nKept=REG_SZ:yes\nAdded=REG_DWORD:1\n");
    EXPECT_EQ(ModeOf(real), 0600u);
    EXPECT_EQ(LinkedFolders::LinkText(link), "../real/registry");
    EXPECT_EQ(LinkedFolders::LinkText(linkToLink), "registry");
    // A single entry means that no temporary file was left beside the real one.
    EXPECT_EQ(SnapshotOf(folders.Real()).size(), 1u);

    const Text dangling = folders.Link("gone", "../real/gone");
    ScopedVariable nowhere("TESSALINE_REGISTRY", dangling);
    EXPECT_EQ(CreateRegistryKey(HKEY_LOCAL_MACHINE, kWriterKey), kRegistryWriteFailed);
    EXPECT_EQ(SnapshotOf(folders.Real()).size(), 1u);
    EXPECT_EQ(LinkedFolders::LinkText(dangling), "../real/gone");
}

TEST_F(RegistryWriter, ABatchWritesItsChangesAtOnceOnCommitOnly) {
    const Text before = ReadFile(path);
    {
        // Destroyed without Commit, the batch drops its change, although the call itself answered
        // 0.
        RegistryBatch dropped;
        EXPECT_EQ(CreateRegistryKey(HKEY_LOCAL_MACHINE, kWriterKey), 0);
    }
    EXPECT_EQ(ReadFile(path), before);

    RegistryBatch batch;
    EXPECT_EQ(CreateRegistryKey(HKEY_LOCAL_MACHINE, kWriterKey), 0);
    // The key exists in the pending batch alone at this point, so later changes must build on
    // earlier ones and not on the file.
    EXPECT_EQ(SetRegistryValue(HKEY_LOCAL_MACHINE, kWriterKey, "V", {REG_SZ, Text("x")}), 0);
    EXPECT_EQ(DeleteRegistryKey(HKEY_LOCAL_MACHINE, "Software\\Other"), 0);
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(batch.Commit(), 0);
    EXPECT_EQ(ReadFile(path),
              "; kept as written\n[HKEY_LOCAL_MACHINE\\Software\\KORVA\\Tessaline\\Test]\nV=REG_SZ:x\n");
}

TEST_F(RegistryWriter, TwoWritersInOneProcessKeepEachOthersValues) {
    // Created before the threads start, because setting a value in a missing key is refused.
    CreateRegistryKey(HKEY_LOCAL_MACHINE, kWriterKey);
    constexpr int kEach = 25;
    const auto writer = [](char prefix) {
        for (int i = 0; i < kEach; ++i) {
            SetRegistryValue(HKEY_LOCAL_MACHINE, kWriterKey, prefix + std::to_string(i), {REG_DWORD, Long{i}});
        }
    };
    std::thread first(writer, 'a');
    std::thread second(writer, 'b');
    first.join();
    second.join();
    // The prefixes give 50 distinct names, a0 to a24 and b0 to b24. If both threads read the same
    // old file and wrote it back in turn, one value would be lost and the count would fall short.
    EXPECT_EQ(RegistryKey::Open(HKEY_LOCAL_MACHINE, kWriterKey)->Values().size(), 2u * kEach);
}

}  // namespace
}  // namespace tesl
