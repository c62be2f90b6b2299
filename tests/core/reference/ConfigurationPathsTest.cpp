/*
 * Checks how the three path getters choose between an entry beside the library, a registry value
 * and a default, and what each thread remembers of the choice. An entry of the right kind beside
 * the library comes first, then the registry, and a missing key leads to the default with a
 * warning. The tests change the registry between calls to tell a cached path from a fresh lookup,
 * and reset the thread's state wherever a lookup must start anew. Tests that place entries beside
 * the library use their own fixture with an exclusive lock.
 */
#include <tessaline/core/reference/ConfigurationPaths.h>

#include <filesystem>
#include <thread>

#include <tessaline/core/reference/ProgramFolder.h>
#include <tessaline/platform/system/ErrorDialog.h>
#include "tests/core/reference/ReferenceFixture.h"

namespace tesl {
namespace {

const char* const kWarning = "Warning: Could not find key in the Windows registry. Using Default value: ";

// One row per function under test, so that each rule can be checked on all three. The name also
// appears in the expected error dialog text, so it must match the name the function reports there.
struct Getter {
    const char* name;
    Text (*get)();
    const char* valueName;
    const char* entry;  // the file or folder name beside the library
};

const Getter kGetters[] = {
    {"GetDomainFilePath", GetDomainFilePath, "DomainFilePath", "DOMAINS.csv"},
    {"GetCoordSysFilePath", GetCoordSysFilePath, "CoordSysFilePath", "COORDSYS.csv"},
    {"GetCoordSysPrjPath", GetCoordSysPrjPath, "PrjPath", "coordsys"},
};

using ConfigurationPathsTest = ReferenceFixture;

TEST_F(ConfigurationPathsTest, ARegistryPathStaysCachedForTheThread) {
    for (const Getter& getter : kGetters) {
        SCOPED_TRACE(getter.name);
        ResetThreadState();
        registry.Rewrite(PathsRegistry(tables.Path()));
        const Text expected = tables.Path(getter.entry);
        EXPECT_EQ(getter.get(), expected);

        // The registry now names another folder, but this thread keeps its first answer. A new
        // thread has no cached path and reads the new one, which is returned although nothing here
        // creates /moved.
        registry.Rewrite(PathsRegistry("/moved"));
        EXPECT_EQ(getter.get(), expected);
        Text seenByAnotherThread;
        std::thread([&] { seenByAnotherThread = getter.get(); }).join();
        EXPECT_EQ(seenByAnotherThread, Text("/moved/") + getter.entry);
    }
}

TEST_F(ConfigurationPathsTest, WithoutTheKeyTheDefaultIsUsedAfterOneWarning) {
    // The value sits in the parent key, not in its Paths subkey, so it must not be picked up.
    const Text noKey = "[HKEY_LOCAL_MACHINE\\Software\\KORVA\\Tessaline]\r\nDomainFilePath=REG_SZ:/elsewhere\r\n";
    for (const bool registryFileExists : {true, false}) {
        ScopedVariable missingFile("TESSALINE_REGISTRY", registryFileExists ? registry.Rewrite(noKey) : "/nonexistent");
        for (const Getter& getter : kGetters) {
            SCOPED_TRACE(Text(getter.name) + (registryFileExists ? " without the key" : " without a registry"));
            ResetThreadState();
            // New services start with no recorded message boxes, so the count below belongs to
            // this getter alone.
            FreshServices();
            const Text path = getter.get();

            EXPECT_TRUE(path.ends_with(Text("/") + getter.entry)) << path;
            ASSERT_EQ(services->MessageBoxes().size(), 1u);
            EXPECT_EQ(services->MessageBoxes()[0].prompt, kWarning + path);
            EXPECT_EQ(services->MessageBoxes()[0].buttons, vbOKOnly);
            EXPECT_EQ(services->MessageBoxes()[0].title, "");

            // The default is cached like a registry path: the second call returns it without a
            // second warning.
            EXPECT_EQ(getter.get(), path);
            EXPECT_EQ(services->MessageBoxes().size(), 1u);
        }
    }
}

TEST_F(ConfigurationPathsTest, AKeyWithoutTheValueGivesAnEmptyPathThatIsLookedUpAgain) {
    for (const Getter& getter : kGetters) {
        SCOPED_TRACE(getter.name);
        ResetThreadState();
        FreshServices();
        // The Paths key exists but lacks the wanted value. That gives an empty path and no
        // warning, unlike a missing key.
        registry.Rewrite(PathsKeySection() + "Other=REG_SZ:/x\r\n");
        EXPECT_EQ(getter.get(), "");
        EXPECT_EQ(getter.get(), "");
        EXPECT_TRUE(services->MessageBoxes().empty());

        // There is no thread reset here: an empty result is not cached, so the same thread finds
        // the value once it exists.
        registry.Rewrite(PathsRegistry(tables.Path()));
        EXPECT_EQ(getter.get(), tables.Path(getter.entry));
    }
}

TEST_F(ConfigurationPathsTest, OnlyAStringOrNumberValueIsRead) {
    struct Case {
        const char* value;
        const char* path;
    };
    // A string is returned with its blanks intact and a number becomes its decimal text. An
    // expandable string counts as no value, so %HOME% is never expanded.
    const Case cases[] = {
        {"REG_SZ: /with blanks/DOMAINS.csv ", " /with blanks/DOMAINS.csv "},
        {"REG_EXPAND_SZ:%HOME%/DOMAINS.csv", ""},
        {"REG_DWORD:42", "42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ResetThreadState();
        registry.Rewrite(PathsKeySection() + "DomainFilePath=" + c.value + "\r\n");
        EXPECT_EQ(GetDomainFilePath(), c.path);
    }
}

// File tests that fail, as a file system that refuses to be read would.
class FailingFileTests final : public Services {
public:
    MsgBoxResult MessageBox(const Text&, Long, const Text&) override { return vbOK; }
    void Beep() override {}
    // Both tests throw because the getters look for different kinds of entry: two want a file, one
    // a folder.
    Boolean FileExists(const Text&) override { throw ComError(70, "Tesl", "Permission denied"); }
    Boolean FolderExists(const Text&) override { throw ComError(70, "Tesl", "Permission denied"); }

    Ref<ErrorDialog> dialog = ErrorDialog::Create();

protected:
    // Hands out the dialog the test can also reach, so the reported text can be read afterwards.
    Ref<IErrorDialog> CreateErrorDialog() override { return dialog; }
};

TEST_F(ConfigurationPathsTest, AFailingExistenceTestIsReportedInTheErrorDialog) {
    for (const Getter& getter : kGetters) {
        SCOPED_TRACE(getter.name);
        ResetThreadState();
        auto failing = std::make_shared<FailingFileTests>();
        InstallServices(failing);

        // The getter handles the error itself: the caller gets an empty path and the dialog
        // receives one report.
        EXPECT_EQ(getter.get(), "");
        ASSERT_EQ(failing->dialog->Texts().size(), 1u);
        EXPECT_EQ(failing->dialog->Texts()[0],
                  Text("Record Call Stack Sequence - Bottom line is error line.\r\n\r\n\t") + getter.name +
                      " SurveyUtilities \r\n\r\nError Number \r\n\t70\r\nDescription\r\n\tPermission denied\r\n\r\n");
    }
}

// Places entries beside the library for the test's life; other tests meanwhile wait.
class BesideTheLibraryTest : public RecordingFixture {
protected:
    // The placed entries go while the exclusive lock is still held, since members are destroyed
    // only after TearDown. Otherwise a test waiting for the lock could find them.
    void TearDown() override {
        for (const Text& path : placed_) std::filesystem::remove(path);
        RecordingFixture::TearDown();
    }

    // Creates an empty folder or a table with only its header line, and records the path for
    // removal. The folder must stay empty, because std::filesystem::remove fails on one with
    // contents.
    Text Place(const char* name, bool asFolder) {
        const Text path = ProgramFolder() + "/" + name;
        if (asFolder) {
            std::filesystem::create_directory(path);
        } else {
            ScratchFolder::WriteFile(path, "FIPS,DATUM,EPOCH,UNITS,MINX,MINY,MAXX,MAXY,CSID\r\n");
        }
        placed_.push_back(path);
        return path;
    }

    // Declared first, so the lock is taken before the other members of this class exist and
    // released after they are gone.
    ProgramFolderLock exclusive{ProgramFolderLock::Exclusive};
    ScratchFolder tables;
    ScopedRegistry registry{PathsRegistry(tables.Path())};

private:
    std::vector<Text> placed_;
};

TEST_F(BesideTheLibraryTest, AnEntryOfTheRightKindBesideTheLibraryWinsOverTheRegistry) {
    registry.Rewrite("");
    const Text table = Place("COORDSYS.csv", false);
    const Text folder = Place("coordsys", true);

    EXPECT_EQ(GetCoordSysFilePath(), table);
    EXPECT_EQ(GetCoordSysPrjPath(), folder);
    // Falling back to the default would show a warning, so the absence of message boxes means the
    // placed entries themselves were found.
    EXPECT_TRUE(services->MessageBoxes().empty());
}

TEST_F(BesideTheLibraryTest, AnEntryOfTheWrongKindIsPassedOver) {
    // The kinds are swapped: a folder bears the table's name and a file the folder's name. Both
    // are skipped and the registry paths are returned.
    Place("COORDSYS.csv", true);
    Place("coordsys", false);

    EXPECT_EQ(GetCoordSysFilePath(), tables.Path("COORDSYS.csv"));
    EXPECT_EQ(GetCoordSysPrjPath(), tables.Path("coordsys"));
}

}  // namespace
}  // namespace tesl
