#include <tessaline/datasource/SvyDatasetHelper.h>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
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

// Services whose copies and moves of one file fail, as a full disk or a lost network share
// would make them; the rest is the real file system.
class FailingFileServices final : public Services {
public:
    explicit FailingFileServices(Text failing) : failing_(std::move(failing)) {}

    MsgBoxResult MessageBox(const Text&, Long, const Text&) override { return vbOK; }
    void Beep() override {}
    void CopyFile(const Text& source, const Text& target, Boolean overwrite) override {
        if (source == failing_) RaiseRuntimeError(DiskFull);
        FileSystem::CopyFile(source, target, overwrite);
    }
    void MoveFile(const Text& source, const Text& target) override {
        if (source == failing_) RaiseRuntimeError(PathFileAccessError);
        FileSystem::MoveFile(source, target);
    }
    const std::vector<Text>& DialogTexts() const { return dialog_->Texts(); }

protected:
    Ref<IErrorDialog> CreateErrorDialog() override {
        dialog_ = ErrorDialog::Create();
        return dialog_;
    }

private:
    Text failing_;
    Ref<ErrorDialog> dialog_ = ErrorDialog::Create();
};

constexpr const char* kSurveyFile = "A.qj";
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
        folder.Write("AMT2107.bl", ReadAllText(ExamplesFolder() + "/AMT2107.bl"));
        dataset = Dataset(folder.Path(), kSurveyFile, TYPE_SURVEY);
    }
    void TearDown() override {
        if (catalog) catalog->Shutdown();
        DatasourceFixture::TearDown();
    }

    Ref<IWorkspace> Workspace(const ScratchFolder& scratch) { return MakeRef<FolderWorkspace>(scratch.Path()); }
    static bool Exists(const ScratchFolder& scratch, const Text& name) {
        return std::filesystem::exists(scratch.Path(name));
    }
    static Text Bytes(const ScratchFolder& scratch, const Text& name) { return ReadAllText(scratch.Path(name)); }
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
        CurrentRunningApplications().Add(catalog);
        const Ref<GxObject> object = GxObject::Create(fullName, parent);
        catalog->Selection()->SetLocation(object, nullptr);
        return object;
    }
    // The first line of each error-dialog text's call stack.
    std::vector<Text> ReportedProcedures() const {
        std::vector<Text> procedures;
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
    EXPECT_TRUE(query<IPlugInFileOperations>(CreateObject("Tesl.SvyDatasetHelper")));
    EXPECT_TRUE(dataset->CanCopy());
    EXPECT_TRUE(dataset->CanDelete());
    EXPECT_TRUE(dataset->CanRename());
}

TEST_F(FileOperations, ACopyTakesTheNameThenTheCopyNameThatIsFreeForBothFiles) {
    struct Case {
        const char* what;
        std::vector<Text> present;
        std::vector<Text> created;
    };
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
    EXPECT_TRUE(services->DialogTexts().empty());
    EXPECT_TRUE(services->MessageBoxes().empty());
}

TEST_F(FileOperations, ACopyIntoItsOwnFolderAndOfANameWithoutExtension) {
    dataset->Copy(kSurveyFile, Workspace(folder));
    EXPECT_EQ(Bytes(folder, "ACopy.qj"), surveyBytes);
    EXPECT_EQ(Bytes(folder, "ACopy.qj.xml"), kSurveyMetadata);

    std::filesystem::remove(folder.Path("A.qj.xml"));
    other.Write("B", "present\r\n");
    dataset->Copy("B", Workspace(other));
    EXPECT_EQ(Names(other), (std::vector<Text>{"B", "BCopy."}));
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(FileOperations, ACopyNameFromTheHostMustBeAPlainFileName) {
    const Text names[] = {"../A.qj", "sub/A.qj", "/tmp/A.qj", "..", "", Text("A\0.qj", 5), "C:A.qj", "sub\\A.qj"};
    for (const Text& name : names) {
        FreshServices();
        dataset->Copy(name, Workspace(other));
        EXPECT_TRUE(Names(other).empty()) << name;
        ASSERT_EQ(ReportedProcedures(), (std::vector<Text>{"\tIPlugInFileOperations_Copy SvyDatasetHelper "})) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path("../A.qj")));
}

TEST_F(FileOperations, ACopyWhoseMetadataFailsLeavesNoHalfDataset) {
    const auto failing = std::make_shared<FailingFileServices>(folder.Path("A.qj.xml"));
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
    EXPECT_TRUE(Names(other).empty());
    EXPECT_EQ(ReportedProcedures(), (std::vector<Text>{"\tIPlugInFileOperations_Copy SvyDatasetHelper "}));
}

TEST_F(FileOperations, DeleteRemovesBothFilesAndTheLogEntries) {
    LogEntryFor(folder.Path(kSurveyFile));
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
        chmod(folder.Path(readOnly).c_str(), 0644);
    }
}

TEST_F(FileOperations, RenameMovesBothFilesAndNamesTheClassesAnewWithoutReading) {
    ASSERT_EQ(dataset->ClassName(0), "A.qj CrossSections");
    LogEntryFor(folder.Path(kSurveyFile));
    const Ref<GxObject> shown = GxObject::Create(folder.Path(), GxObject::Create("Catalog"));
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
    EXPECT_EQ(dataset->ClassIndex("B.qj Gages"), dataset->ClassCount() - 1);
    EXPECT_TRUE(services->DialogTexts().empty());
    EXPECT_TRUE(services->MessageBoxes().empty());
}

TEST_F(FileOperations, RenameWithAClassSelectedRefreshesTheFolderOfTheSurveyFile) {
    const Ref<GxObject> shown = GxObject::Create(folder.Path(), GxObject::Create("Catalog"));
    const Ref<GxObject> file = GxObject::Create(folder.Path(kSurveyFile), shown);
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
        const char* present;
    };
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
        const std::vector<Text> logged = Logged();
        if (test.present) folder.Write(test.present, "present\r\n");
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
            std::filesystem::remove(folder.Path(test.present));
        }
        EXPECT_EQ(Names(folder), (std::vector<Text>{"A.qj", "A.qj.xml", "AMT2107.bl"}));
        EXPECT_EQ(Logged(), logged);
        EXPECT_EQ(ReportedProcedures(), (std::vector<Text>{"\tIPlugInFileOperations_Rename SvyDatasetHelper "}));
    }
}

TEST_F(FileOperations, ARenameWhoseMetadataCannotMoveMovesTheSurveyFileBack) {
    ASSERT_EQ(dataset->ClassName(0), "A.qj CrossSections");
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
    EXPECT_EQ(traverse->Rename("U.qj"), "U.27");
    EXPECT_EQ(ReportedProcedures(), (std::vector<Text>{"\tIPlugInFileOperations_Rename SvyDatasetHelper "}));
}

}  // namespace
}  // namespace tesl
