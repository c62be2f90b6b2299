/*
 * Runs the copy, delete and rename operations of SvyDatasetHelper on real files in scratch
 * folders. A dataset on disk is a survey or traverse file and, beside it, an optional metadata
 * file of the same name with .xml added; the tests check that the two go or stay together, and
 * that the report says what is on disk when they cannot. FailingFileServices puts a rule in front
 * of the file system, so that a chosen step fails while the others really happen. A test installs
 * it before the operation and afterwards compares folder listings, file contents, the error log
 * and the dialog text.
 */
#include <tessaline/datasource/SvyDatasetHelper.h>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <tessaline/core/errors/GenericSurveyError.h>
#include <tessaline/core/errors/GenericSurveyErrorQueue.h>
#include <tessaline/core/errors/IErrorLog.h>
#include <tessaline/core/files/ReadAllText.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/catalog/GxApplication.h>
#include <tessaline/platform/catalog/GxObject.h>
#include <tessaline/platform/catalog/RunningApplications.h>
#include <tessaline/platform/geodatabase/FolderWorkspace.h>
#include <tessaline/platform/system/ErrorDialog.h>
#include "tests/datasource/DatasourceFixture.h"
#include "tests/platform/system/ScratchFolder.h"

namespace tesl {
namespace {

// A call that changes files: the member, the file it acts on and, for a copy or a move, where
// it goes.
struct FileCall {
    // The name of the Services method, such as "CopyFile". Rules compare it as text, so it must be
    // spelled as the overrides below pass it to Check.
    Text member;
    Text from;
    // Empty for DeleteFile and also for MoveAside, where the new path is chosen by the call itself
    // and not known when the rule is asked.
    Text to;
};

// Services whose calls a rule picks fail as the system would make them fail (a full disk, a
// lost network share, a file made immutable); the rest is the real file system.
class FailingFileServices final : public Services {
public:
    using Rule = std::function<std::optional<RuntimeError>(const FileCall&)>;

    // The rule answers each call with the error to raise, or with nothing to let the call through
    // to the file system.
    explicit FailingFileServices(Rule rule) : rule_(std::move(rule)) {}
    // Copies and moves of one file fail.
    explicit FailingFileServices(const Text& failing)
        : rule_([failing](const FileCall& call) -> std::optional<RuntimeError> {
              // Deleting the file still works, as does every call on another file. A copy fails as
              // DiskFull, which the dialog shows as error number 61; a move or a move aside fails
              // as PathFileAccessError, shown as 75.
              if (call.from != failing || call.member == "DeleteFile") return std::nullopt;
              return call.member == "CopyFile" ? DiskFull : PathFileAccessError;
          }) {}

    // Answers at once and shows nothing, so a test never waits for a user.
    MsgBoxResult MessageBox(const Text&, Long, const Text&) override { return vbOK; }
    void Beep() override {}
    void CopyFile(const Text& source, const Text& target, Boolean overwrite) override {
        Check({"CopyFile", source, target});
        FileSystem::CopyFile(source, target, overwrite);
    }
    void MoveFile(const Text& source, const Text& target) override {
        Check({"MoveFile", source, target});
        FileSystem::MoveFile(source, target);
    }
    // The rule sees only the path being moved away. The path returned is the one the file can be
    // brought back from.
    Text MoveAside(const Text& path) override {
        Check({"MoveAside", path, {}});
        return FileSystem::MoveAside(path);
    }
    void DeleteFile(const Text& path, Boolean force) override {
        Check({"DeleteFile", path, {}});
        FileSystem::DeleteFile(path, force);
    }
    // Dialogs raised while this object is installed are found here, which is why the tests that
    // install it read its texts and not those of the fixture's own services.
    const std::vector<Text>& DialogTexts() const { return dialog_->Texts(); }

protected:
    // Keeps hold of the dialog it hands out so that DialogTexts can read it later. A further call
    // replaces it, and the texts are then those of the latest dialog only.
    Ref<IErrorDialog> CreateErrorDialog() override {
        dialog_ = ErrorDialog::Create();
        return dialog_;
    }

private:
    // Runs before the file system is touched, so a step that the rule fails leaves the disk
    // exactly as it was.
    void Check(const FileCall& call) const {
        if (const std::optional<RuntimeError> error = rule_(call)) RaiseRuntimeError(*error);
    }

    Rule rule_;
    // Set from the start, so DialogTexts gives an empty list rather than reading through a null
    // reference when no dialog was ever asked for.
    Ref<ErrorDialog> dialog_ = ErrorDialog::Create();
};

// A file made immutable: nothing renames, removes or replaces it.
FailingFileServices::Rule Immutable(const Text& path) {
    // Looks at both ends of the call: as the source the file cannot be moved, moved aside, deleted
    // or copied, and as the target it cannot be replaced. The path is captured by value, since the
    // rule outlives this function.
    return [path](const FileCall& call) -> std::optional<RuntimeError> {
        if (call.from == path || call.to == path) return PermissionDenied;
        return std::nullopt;
    };
}

// Whether a path is one a file was moved aside to.
bool IsAside(const Text& path) { return path.find("/.tessaline-") != Text::npos; }

// The description the error dialog's text gives.
Text DescriptionIn(const Text& dialogText) {
    static const Text kHeading = "\r\nDescription\r\n\t";
    const auto at = dialogText.find(kHeading);
    if (at == Text::npos) return {};
    const auto from = at + kHeading.size();
    // The description is a single line, taken up to the next line end. If none follows, find gives
    // npos, and npos less the start is still at least the length that remains, so substr takes the
    // rest of the text.
    return dialogText.substr(from, dialogText.find("\r\n", from) - from);
}

constexpr const char* kSurveyFile = "A.qj";
// No other file of these tests may have this content: one failure rule below recognises the
// metadata file by it after the file has been moved aside under another name.
const Text kSurveyMetadata = "<metadata><idinfo/></metadata>\r\n";

// A scratch folder holding the example survey as A.qj with a metadata file, and a second
// folder to copy into.
class FileOperations : public DatasourceFixture {
protected:
    void SetUp() override {
        DatasourceFixture::SetUp();
        surveyBytes = ReadAllText(ExamplesFolder() + "/AMT2107.qj");
        folder.Write(kSurveyFile, surveyBytes);
        folder.Write("A.qj.xml", kSurveyMetadata);
        // Not a part of the dataset. The listings below expect it to be there after each operation
        // on A.qj, which shows that a neighbouring file is left alone.
        folder.Write("AMT2107.bl", ReadAllText(ExamplesFolder() + "/AMT2107.bl"));
        dataset = Dataset(folder.Path(), kSurveyFile, TYPE_SURVEY);
    }
    void TearDown() override {
        // Null in the tests that select nothing in a catalog. One test has already shut its
        // catalog down, so this can be the second call to Shutdown.
        if (catalog) catalog->Shutdown();
        DatasourceFixture::TearDown();
    }

    Ref<IWorkspace> Workspace(const ScratchFolder& scratch) { return MakeRef<FolderWorkspace>(scratch.Path()); }
    static bool Exists(const ScratchFolder& scratch, const Text& name) {
        return std::filesystem::exists(scratch.Path(name));
    }
    static Text Bytes(const ScratchFolder& scratch, const Text& name) { return ReadAllText(scratch.Path(name)); }
    // Lists subfolders and names with a leading dot as well, so a file left behind under its
    // moved-aside name makes a comparison fail. Sorted, because directory_iterator promises no
    // order.
    static std::vector<Text> Names(const ScratchFolder& scratch) {
        std::vector<Text> names;
        for (const auto& entry : std::filesystem::directory_iterator(scratch.Path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // Files an entry under the file in the error log.
    static void LogEntryFor(const Text& path) {
        // The entry reaches the log through a queue, and Logged gives it as two lines: the path,
        // then "  (Line : 3) Invalid Elevation". That is why a log with this one entry has the
        // size 2.
        Ref<GenericSurveyError> error = GenericSurveyError::Create();
        error->put_Filename(path);
        error->put_LineNumber(3);
        error->put_Description("Invalid Elevation");
        Ref<GenericSurveyErrorQueue> queue = GenericSurveyErrorQueue::Create();
        queue->Push(error);
        CurrentErrorLog()->PullErrors(queue);
    }
    // A running catalog whose selection is the object of that full name, inside the folder.
    Ref<GxObject> SelectInCatalog(const Text& fullName, const Ref<IGxObject>& parent) {
        catalog = GxApplication::Create();
        // Only a catalog among the running applications can be found by the helper, which is not
        // handed one directly.
        CurrentRunningApplications().Add(catalog);
        const Ref<GxObject> object = GxObject::Create(fullName, parent);
        catalog->Selection()->SetLocation(object, nullptr);
        return object;
    }
    // The first line of each error-dialog text's call stack.
    std::vector<Text> ReportedProcedures() const {
        std::vector<Text> procedures;
        // A stack's first line is a tab, the procedure and a space. If there is no line end, find
        // gives npos and the whole text is kept.
        for (const Text& stack : DialogStacks()) procedures.push_back(stack.substr(0, stack.find("\r\n")));
        return procedures;
    }

    ScratchFolder folder;
    ScratchFolder other;
    Text surveyBytes;
    Ref<SvyDatasetHelper> dataset;
    Ref<GxApplication> catalog;
};

TEST_F(FileOperations, EveryOperationIsOffered) {
    // Goes by the registered class name instead of the fixture's dataset, so it also covers that
    // an object made that way offers the interface.
    EXPECT_TRUE(query<IPlugInFileOperations>(CreateObject("Tesl.SvyDatasetHelper")));
    EXPECT_TRUE(dataset->CanCopy());
    EXPECT_TRUE(dataset->CanDelete());
    EXPECT_TRUE(dataset->CanRename());
}

TEST_F(FileOperations, ACopyTakesTheNameThenTheCopyNameThatIsFreeForBothFiles) {
    struct Case {
        const char* what;
        // Names already in the target folder; one that ends in a slash is made as a folder.
        std::vector<Text> present;
        // The survey file first and its metadata file second, in the order the content checks read
        // them. Empty where no copy is made.
        std::vector<Text> created;
    };
    // The two files are named as a pair, so A.qj.xml alone in the way sends both to ACopy.qj.
    // There is one alternative name and no more: with A.qj and ACopy.qj.xml present, neither pair
    // is free and nothing is copied.
    const Case cases[] = {
        {"empty folder", {}, {"A.qj", "A.qj.xml"}},
        {"the name taken", {"A.qj"}, {"ACopy.qj", "ACopy.qj.xml"}},
        {"the name's metadata taken", {"A.qj.xml"}, {"ACopy.qj", "ACopy.qj.xml"}},
        {"a folder of the name", {"A.qj/"}, {"ACopy.qj", "ACopy.qj.xml"}},
        {"both names taken", {"A.qj", "ACopy.qj.xml"}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        ScratchFolder target;
        for (const Text& name : test.present) {
            if (name.ends_with('/')) {
                std::filesystem::create_directory(target.Path(name.substr(0, name.size() - 1)));
            } else {
                target.Write(name, "present\r\n");
            }
        }
        dataset->Copy(kSurveyFile, Workspace(target));
        std::vector<Text> expected = test.created;
        for (const Text& name : test.present) expected.push_back(name.ends_with('/') ? name.substr(0, name.size() - 1) : name);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Names(target), expected);
        // What was in the target before must keep its bytes, whichever name the copy took.
        for (const Text& name : test.present) {
            if (!name.ends_with('/')) {
                EXPECT_EQ(Bytes(target, name), "present\r\n") << name;
            }
        }
        if (!test.created.empty()) {
            EXPECT_EQ(Bytes(target, test.created[0]), surveyBytes);
            EXPECT_EQ(Bytes(target, test.created[1]), kSurveyMetadata);
        }
    }
    // Holds for the case with both names taken too: that copy is left out without a report.
    EXPECT_TRUE(services->DialogTexts().empty());
    EXPECT_TRUE(services->MessageBoxes().empty());
}

TEST_F(FileOperations, ACopyIntoItsOwnFolderAndOfANameWithoutExtension) {
    // The source itself occupies A.qj here, so the copy falls back to the second name.
    dataset->Copy(kSurveyFile, Workspace(folder));
    EXPECT_EQ(Bytes(folder, "ACopy.qj"), surveyBytes);
    EXPECT_EQ(Bytes(folder, "ACopy.qj.xml"), kSurveyMetadata);

    std::filesystem::remove(folder.Path("A.qj.xml"));
    other.Write("B", "present\r\n");
    dataset->Copy("B", Workspace(other));
    // Without an extension the copy name still gets the dot, so B becomes "BCopy.". No .xml file
    // appears, since the source's metadata file was removed above.
    EXPECT_EQ(Names(other), (std::vector<Text>{"B", "BCopy."}));
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(FileOperations, ACopyNameFromTheHostMustBeAPlainFileName) {
    // The length 5 keeps the NUL inside the text, which would otherwise end at "A". The last two
    // are ordinary file names on a POSIX system but are refused as well, for their drive prefix
    // and backslash.
    const Text names[] = {"../A.qj", "sub/A.qj", "/tmp/A.qj", "..", "", Text("A\0.qj", 5), "C:A.qj", "sub\\A.qj"};
    for (const Text& name : names) {
        // Starts each name with no dialogs recorded, so the list below holds the report of this
        // name alone.
        FreshServices();
        dataset->Copy(name, Workspace(other));
        EXPECT_TRUE(Names(other).empty()) << name;
        ASSERT_EQ(ReportedProcedures(), (std::vector<Text>{"\tIPlugInFileOperations_Copy SvyDatasetHelper "})) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path("../A.qj")));
}

TEST_F(FileOperations, ACopyWhoseMetadataFailsLeavesNoHalfDataset) {
    const auto failing = std::make_shared<FailingFileServices>(folder.Path("A.qj.xml"));
    // The survey file is copied first and the metadata file second, so the failure comes when one
    // file is already in the target and has to be removed again.
    InstallServices(failing);
    dataset->Copy(kSurveyFile, Workspace(other));
    EXPECT_TRUE(Names(other).empty());
    ASSERT_EQ(failing->DialogTexts().size(), 1u);
    EXPECT_NE(failing->DialogTexts()[0].find("\tIPlugInFileOperations_Copy SvyDatasetHelper \r\n\r\nError Number \r\n\t61"),
              Text::npos);
}

TEST_F(FileOperations, ACopyOfAMissingSurveyFileIsReported) {
    std::filesystem::remove(folder.Path(kSurveyFile));
    dataset->Copy(kSurveyFile, Workspace(other));
    // The metadata file is still in the source folder, but it is not copied by itself.
    EXPECT_TRUE(Names(other).empty());
    EXPECT_EQ(ReportedProcedures(), (std::vector<Text>{"\tIPlugInFileOperations_Copy SvyDatasetHelper "}));
}

TEST_F(FileOperations, DeleteRemovesBothFilesAndTheLogEntries) {
    LogEntryFor(folder.Path(kSurveyFile));
    // An entry for another file, which need not exist on disk, shows that only the deleted file's
    // entries are taken out of the log.
    LogEntryFor(folder.Path("B.qj"));
    dataset->Delete();
    EXPECT_EQ(Names(folder), (std::vector<Text>{"AMT2107.bl"}));
    EXPECT_EQ(Logged(), (std::vector<Text>{folder.Path("B.qj"), "  (Line : 3) Invalid Elevation"}));
    EXPECT_TRUE(services->DialogTexts().empty());

    // A survey file without metadata goes alone.
    folder.Write("C.qj", "#HDR\r\n");
    Dataset(folder.Path(), "C.qj", TYPE_SURVEY)->Delete();
    EXPECT_EQ(Names(folder), (std::vector<Text>{"AMT2107.bl"}));
}

// On a POSIX system removing a file needs write permission on its folder, not on the file, so the
// refusal has to come from a check of the file's own mode. Either of the two files being read-only
// keeps both.
TEST_F(FileOperations, AReadOnlyFileIsNotDeletedNorIsAnythingElse) {
    for (const char* readOnly : {"A.qj", "A.qj.xml"}) {
        SCOPED_TRACE(readOnly);
        FreshServices();
        LogEntryFor(folder.Path(kSurveyFile));
        chmod(folder.Path(readOnly).c_str(), 0444);
        dataset->Delete();
        EXPECT_EQ(Names(folder), (std::vector<Text>{"A.qj", "A.qj.xml", "AMT2107.bl"}));
        EXPECT_EQ(Logged().size(), 2u);
        EXPECT_EQ(ReportedProcedures(), (std::vector<Text>{"\tIPlugInFileOperations_Delete SvyDatasetHelper "}));
        // Makes the file writable again, so the next round has just its own file read-only.
        chmod(folder.Path(readOnly).c_str(), 0644);
    }
}

TEST_F(FileOperations, RenameMovesBothFilesAndNamesTheClassesAnewWithoutReading) {
    // Reads the survey while it is still A.qj. The checks after the file is removed depend on this
    // reading.
    ASSERT_EQ(dataset->ClassName(0), "A.qj CrossSections");
    LogEntryFor(folder.Path(kSurveyFile));
    const Ref<GxObject> shown = GxObject::Create(folder.Path(), GxObject::Create("Catalog"));
    // The survey file is the selected object here, so its parent, the folder, is what must be
    // refreshed.
    SelectInCatalog(folder.Path(kSurveyFile), shown);

    EXPECT_EQ(dataset->Rename("B.qj"), "B.qj");
    EXPECT_EQ(Names(folder), (std::vector<Text>{"AMT2107.bl", "B.qj", "B.qj.xml"}));
    EXPECT_EQ(Bytes(folder, "B.qj"), surveyBytes);
    EXPECT_EQ(Bytes(folder, "B.qj.xml"), kSurveyMetadata);
    EXPECT_EQ(dataset->LocalDatasetName(), "B.qj");
    EXPECT_TRUE(Logged().empty());
    EXPECT_EQ(shown->RefreshCount(), 1);

    // The survey already read serves the new names: the file is not read again.
    std::filesystem::remove(folder.Path("B.qj"));
    EXPECT_EQ(dataset->ClassName(0), "B.qj CrossSections");
    // Gages is the last class of the example survey, so finding it at that index shows that the
    // lookup goes by the new file name.
    EXPECT_EQ(dataset->ClassIndex("B.qj Gages"), dataset->ClassCount() - 1);
    EXPECT_TRUE(services->DialogTexts().empty());
    EXPECT_TRUE(services->MessageBoxes().empty());
}

TEST_F(FileOperations, RenameWithAClassSelectedRefreshesTheFolderOfTheSurveyFile) {
    const Ref<GxObject> shown = GxObject::Create(folder.Path(), GxObject::Create("Catalog"));
    const Ref<GxObject> file = GxObject::Create(folder.Path(kSurveyFile), shown);
    // The selection lies one level deeper, on a class inside the survey file. The refresh must
    // still reach the folder, where the name changed, and not the file's object, which is the
    // direct parent.
    SelectInCatalog(folder.Path(kSurveyFile) + "/A.qj CrossSections", file);
    EXPECT_EQ(dataset->Rename("B.qj"), "B.qj");
    EXPECT_EQ(shown->RefreshCount(), 1);
    EXPECT_EQ(file->RefreshCount(), 0);

    // Without a catalog there is nothing to refresh, and nothing is reported.
    catalog->Shutdown();
    EXPECT_EQ(dataset->Rename("C.qj"), "C.qj");
    EXPECT_EQ(Names(folder), (std::vector<Text>{"AMT2107.bl", "C.qj", "C.qj.xml"}));
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(FileOperations, ARefusedRenameKeepsEveryOldName) {
    struct Case {
        const char* what;
        Text newName;
        // A file put in the way before the rename, or null when the name is refused for its own
        // sake.
        const char* present;
    };
    // Even a full path into the dataset's own folder is refused, since only a bare file name
    // counts. A.83 and A.bl are plain names, but their extensions are those of traverse files, and
    // this dataset is a survey.
    const Case cases[] = {
        {"survey file taken", "B.qj", "B.qj"},
        {"metadata file taken", "B.qj", "B.qj.xml"},
        {"not a plain name", "../B.qj", nullptr},
        {"a path", folder.Path("B.qj"), nullptr},
        {"a NUL", Text("B\0.qj", 5), nullptr},
        {"into a traverse file", "A.83", nullptr},
        {"into a baseline file", "A.bl", nullptr},
    };
    // A name taken is refused naming the file in the way, which may be a metadata file alone.
    // Read first: a first reading replaces the file's log entries with its own.
    ASSERT_EQ(dataset->ClassName(0), "A.qj CrossSections");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        FreshServices();
        LogEntryFor(folder.Path(kSurveyFile));
        // Taken before the attempt and compared after it, because a refused rename must leave the
        // file's log entries alone, whereas a successful one removes them.
        const std::vector<Text> logged = Logged();
        if (test.present) folder.Write(test.present, "present\r\n");
        // Rename returns the name the dataset has afterwards, so a refusal shows as the old name.
        EXPECT_EQ(dataset->Rename(test.newName), "A.qj");
        EXPECT_EQ(dataset->LocalDatasetName(), "A.qj");
        EXPECT_EQ(dataset->ClassName(0), "A.qj CrossSections");
        EXPECT_EQ(Bytes(folder, kSurveyFile), surveyBytes);
        EXPECT_EQ(Bytes(folder, "A.qj.xml"), kSurveyMetadata);
        if (test.present) {
            ASSERT_EQ(services->DialogTexts().size(), 1u);
            EXPECT_NE(services->DialogTexts()[0].find("File already exists : " + Text(test.present)), Text::npos)
                << services->DialogTexts()[0];
            EXPECT_EQ(Bytes(folder, test.present), "present\r\n");
            // Cleared away so that the listing below and the next case see only the dataset and
            // its neighbour.
            std::filesystem::remove(folder.Path(test.present));
        }
        EXPECT_EQ(Names(folder), (std::vector<Text>{"A.qj", "A.qj.xml", "AMT2107.bl"}));
        EXPECT_EQ(Logged(), logged);
        EXPECT_EQ(ReportedProcedures(), (std::vector<Text>{"\tIPlugInFileOperations_Rename SvyDatasetHelper "}));
    }
}

TEST_F(FileOperations, ARenameWhoseMetadataCannotMoveMovesTheSurveyFileBack) {
    ASSERT_EQ(dataset->ClassName(0), "A.qj CrossSections");
    // The survey file is renamed first, then the metadata file's move fails. The rule matches the
    // metadata file as the source alone, so moving B.qj back to A.qj is let through.
    const auto failing = std::make_shared<FailingFileServices>(folder.Path("A.qj.xml"));
    InstallServices(failing);
    EXPECT_EQ(dataset->Rename("B.qj"), "A.qj");
    EXPECT_EQ(Names(folder), (std::vector<Text>{"A.qj", "A.qj.xml", "AMT2107.bl"}));
    EXPECT_EQ(dataset->ClassName(0), "A.qj CrossSections");
    ASSERT_EQ(failing->DialogTexts().size(), 1u);
    EXPECT_NE(failing->DialogTexts()[0].find("\tIPlugInFileOperations_Rename SvyDatasetHelper \r\n\r\nError Number \r\n\t75"),
              Text::npos);
}

TEST_F(FileOperations, ATraverseFileIsRenamedAsATraverseFile) {
    folder.Write("T.83", ReadAllText(ExamplesFolder() + "/AMT2107.83"));
    const Ref<SvyDatasetHelper> traverse = Dataset(folder.Path(), "T.83", TYPE_SURVEY_TRAVERSE);
    EXPECT_EQ(traverse->Rename("U.27"), "U.27");
    EXPECT_EQ(traverse->ClassName(1), "U.27 TraversePoints");
    EXPECT_TRUE(Exists(folder, "U.27"));
    // Changing .83 to .27 stays within the traverse files, but .qj would make it a survey. The
    // answer is U.27, the name from the rename that succeeded, not the first one.
    EXPECT_EQ(traverse->Rename("U.qj"), "U.27");
    EXPECT_EQ(ReportedProcedures(), (std::vector<Text>{"\tIPlugInFileOperations_Rename SvyDatasetHelper "}));
}

// An immutable file is neither renamed nor removed: the other file of the dataset stays too,
// and the report names the file that could not go.
TEST_F(FileOperations, ADatasetWithAFileThatCannotGoIsNotDeletedAtAll) {
    // Delete moves the metadata file aside first and the survey file second. With A.qj.xml
    // immutable the first step already fails; with A.qj immutable the metadata file is aside by
    // then and has to come back, which the listing and the bytes below confirm.
    for (const char* immutable : {"A.qj.xml", "A.qj"}) {
        SCOPED_TRACE(immutable);
        const auto failing = std::make_shared<FailingFileServices>(Immutable(folder.Path(immutable)));
        InstallServices(failing);
        LogEntryFor(folder.Path(kSurveyFile));
        dataset->Delete();
        EXPECT_EQ(Names(folder), (std::vector<Text>{"A.qj", "A.qj.xml", "AMT2107.bl"}));
        EXPECT_EQ(Bytes(folder, kSurveyFile), surveyBytes);
        EXPECT_EQ(Bytes(folder, "A.qj.xml"), kSurveyMetadata);
        EXPECT_EQ(Logged().size(), 2u);
        ASSERT_EQ(failing->DialogTexts().size(), 1u);
        EXPECT_EQ(DescriptionIn(failing->DialogTexts()[0]),
                  "Permission denied : " + Text(immutable) + "; nothing was deleted");
    }
}

// When the second file's step fails and the first cannot be undone either, the report says
// where each file is; a rename whose survey file stays renamed gives the dataset that name.
TEST_F(FileOperations, AFailureThatCannotBeUndoneSaysWhatIsOnDisk) {
    struct Case {
        const char* what;
        // Takes the folder as an argument because each case gets its own, made in the loop after
        // this table.
        std::function<std::optional<RuntimeError>(const FileCall&, const ScratchFolder&)> fails;
        std::function<void(SvyDatasetHelper&, const ScratchFolder&)> run;
        // The sorted listing expected afterwards, with "aside" standing for a file still under its
        // moved-aside name.
        std::vector<Text> left;
        // Only the beginning of the description, since the rest of a moved-aside name is not known
        // beforehand.
        Text told;
    };
    const auto runDelete = [](SvyDatasetHelper& helper, const ScratchFolder&) { helper.Delete(); };
    const Case cases[] = {
        {"delete: the survey file stays and its metadata file cannot come back",
         [](const FileCall& call, const ScratchFolder& here) -> std::optional<RuntimeError> {
             // The metadata file has gone aside by the time this fails, and the second condition
             // then blocks its way back.
             if (call.member == "MoveAside" && call.from == here.Path("A.qj")) return PermissionDenied;
             if (call.member == "MoveFile" && call.to == here.Path("A.qj.xml")) return PathFileAccessError;
             return std::nullopt;
         },
         runDelete, {"A.qj", "AMT2107.bl", "aside"},
         "Permission denied : A.qj; nothing was deleted, but A.qj.xml is now .tessaline-"},
        {"delete: the metadata file cannot be removed once the survey file is",
         [](const FileCall& call, const ScratchFolder&) -> std::optional<RuntimeError> {
             // A moved-aside path does not tell which file it holds, so the content decides. It
             // can be read here because the rule is asked before the file is deleted. The survey
             // file is removed, and the metadata file returns to its own name.
             if (call.member == "DeleteFile" && IsAside(call.from) && ReadAllText(call.from) == kSurveyMetadata) {
                 return PathFileAccessError;
             }
             return std::nullopt;
         },
         runDelete, {"A.qj.xml", "AMT2107.bl"},
         "Path/File access error : A.qj.xml; A.qj was deleted, A.qj.xml is still there"},
        {"rename: the survey file cannot move back",
         [](const FileCall& call, const ScratchFolder& here) -> std::optional<RuntimeError> {
             // Lets A.qj become B.qj, then fails both the metadata file's move and the survey
             // file's way back.
             if (call.member == "MoveFile" && (call.from == here.Path("A.qj.xml") || call.from == here.Path("B.qj"))) {
                 return PathFileAccessError;
             }
             return std::nullopt;
         },
         [](SvyDatasetHelper& helper, const ScratchFolder&) {
             // The answer follows the disk: the rename was reported as failed, yet the survey file
             // is B.qj, so the dataset must go by that name to find it.
             EXPECT_EQ(helper.Rename("B.qj"), "B.qj");
             EXPECT_EQ(helper.ClassName(0), "B.qj CrossSections");
         },
         {"A.qj.xml", "AMT2107.bl", "B.qj"},
         "Path/File access error : A.qj.xml; the survey file is now B.qj, its metadata file is still A.qj.xml"},
        {"copy: the survey file's copy cannot be removed",
         [](const FileCall& call, const ScratchFolder& here) -> std::optional<RuntimeError> {
             if (call.member == "CopyFile" && call.from == here.Path("A.qj.xml")) return DiskFull;
             // Refuses every delete, so the copy C.qj that was just made cannot be taken away
             // again.
             if (call.member == "DeleteFile") return PermissionDenied;
             return std::nullopt;
         },
         [](SvyDatasetHelper& helper, const ScratchFolder& here) {
             // The name given is that of the copy. The source remains the dataset's own A.qj, so
             // copying to C.qj in the same folder finds both names free.
             helper.Copy("C.qj", MakeRef<FolderWorkspace>(here.Path()));
         },
         {"A.qj", "A.qj.xml", "AMT2107.bl", "C.qj"},
         "Disk full : A.qj.xml; the copy C.qj is there without its metadata file"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        ScratchFolder here;
        here.Write(kSurveyFile, surveyBytes);
        here.Write("A.qj.xml", kSurveyMetadata);
        here.Write("AMT2107.bl", ReadAllText(ExamplesFolder() + "/AMT2107.bl"));
        const auto failing = std::make_shared<FailingFileServices>(
            [&](const FileCall& call) { return test.fails(call, here); });
        InstallServices(failing);
        const Ref<SvyDatasetHelper> helper = Dataset(here.Path(), kSurveyFile, TYPE_SURVEY);
        ASSERT_EQ(helper->ClassName(0), "A.qj CrossSections");
        test.run(*helper, here);
        std::vector<Text> names = Names(here);
        for (Text& name : names) {
            if (name.starts_with(".tessaline-")) name = "aside";
        }
        // Needed a second time: ".tessaline-" sorts before "A.qj", but "aside" sorts after
        // "AMT2107.bl".
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, test.left);
        ASSERT_EQ(failing->DialogTexts().size(), 1u);
        EXPECT_TRUE(DescriptionIn(failing->DialogTexts()[0]).starts_with(test.told)) << failing->DialogTexts()[0];
    }
}

// A copy's survey file is removed again when its metadata file could not be copied, even
// when it is read-only as its source is: that copy was made a moment ago and is no user's.
TEST_F(FileOperations, AReadOnlySurveyFilesCopyGoesAgainWithoutItsMetadata) {
    // Read-only files stop Delete, so this checks that the clean-up after a failed copy is not
    // held up by the same mode.
    chmod(folder.Path(kSurveyFile).c_str(), 0444);
    const auto failing = std::make_shared<FailingFileServices>(folder.Path("A.qj.xml"));
    InstallServices(failing);
    dataset->Copy(kSurveyFile, Workspace(other));
    EXPECT_TRUE(Names(other).empty());
    ASSERT_EQ(failing->DialogTexts().size(), 1u);
    // The text says that nothing was copied, unlike the case above in which the survey file's copy
    // could not be removed.
    EXPECT_EQ(DescriptionIn(failing->DialogTexts()[0]), "Disk full : A.qj.xml; nothing was copied");
}

// A name with nothing before its extension would make a hidden file, shown by no name.
TEST_F(FileOperations, ANameThatIsAllExtensionIsRefused) {
    // Rename shows the refusal in its result. Copy returns nothing, so for it the listings and the
    // dialog below have to tell.
    const std::pair<const char*, std::function<void()>> refused[] = {
        {"rename", [&] { EXPECT_EQ(dataset->Rename(".qj"), "A.qj"); }},
        {"copy", [&] { dataset->Copy(".qj", Workspace(other)); }},
    };
    for (const auto& [what, run] : refused) {
        SCOPED_TRACE(what);
        FreshServices();
        run();
        EXPECT_EQ(Names(folder), (std::vector<Text>{"A.qj", "A.qj.xml", "AMT2107.bl"}));
        EXPECT_TRUE(Names(other).empty());
        ASSERT_EQ(services->DialogTexts().size(), 1u);
        EXPECT_NE(services->DialogTexts()[0].find("nothing before its extension : .qj"), Text::npos);
    }
}

}  // namespace
}  // namespace tesl
