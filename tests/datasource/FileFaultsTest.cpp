// Every file operation of a dataset, with each single step of its file work failing in turn:
// the folder holds exactly the old files or exactly the new ones, and a failure is reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <vector>

#include <tessaline/datasource/SvyDatasetHelper.h>
#include <tessaline/datasource/SvyWorkspaceHelper.h>
#include <tessaline/platform/geodatabase/FolderWorkspace.h>
#include <tessaline/platform/system/XmlPropertySet.h>
#include "tests/datasource/DatasourceFixture.h"
#include "tests/platform/system/FolderSnapshot.h"
#include "tests/platform/system/ScratchFolder.h"

namespace tesl {
namespace {

constexpr const char* kSurvey = "#H00 QJ09\r\n#H01 A.QJ\r\n#X01 0 0 10 0 0+00 ONLY\r\n1,0,0,5,GS\r\n";
constexpr const char* kMetadata = "<metadata>\n  <idinfo>old</idinfo>\n</metadata>\n";

// The operation's run over a folder holding the dataset a.qj and its metadata a.qj.xml, the
// folder it leaves when it succeeds, and what else a failure may leave.
struct Operation {
    const char* name;
    std::function<void(const Text& folder)> run;
    FolderSnapshot done;
    std::vector<FolderSnapshot> alsoAfterFailure;
};

Ref<SvyDatasetHelper> DatasetA(const Text& folder) {
    Ref<SvyDatasetHelper> dataset = SvyDatasetHelper::Create();
    dataset->put_WorkspacePath(folder);
    dataset->put_DatasetName("a.qj");
    dataset->put_SurveyType(TYPE_SURVEY);
    return dataset;
}

Ref<IXmlPropertySet> NewMetadata() {
    Ref<XmlPropertySet> set = XmlPropertySet::Create();
    set->SetPropertyX("idinfo", "new", XmlSetAction::AddOrReplace);
    return set;
}

class FileFaults : public DatasourceFixture {};

TEST_F(FileFaults, AnySingleFailedStepLeavesTheOldFilesOrTheNewOnesAndIsReported) {
    const Text newMetadata = NewMetadata()->GetXml();
    const Operation operations[] = {
        {"copy", [](const Text& folder) { DatasetA(folder)->Copy("b.qj", MakeRef<FolderWorkspace>(folder)); },
         {{"a.qj", kSurvey}, {"a.qj.xml", kMetadata}, {"b.qj", kSurvey}, {"b.qj.xml", kMetadata}},
         {}},
        {"rename", [](const Text& folder) { DatasetA(folder)->Rename("b.qj"); },
         {{"b.qj", kSurvey}, {"b.qj.xml", kMetadata}},
         {}},
        // Both files are moved aside before anything is removed, so every failure but that of
        // the last removal leaves both; that one leaves the metadata file on its own (checked
        // below), and the user is told.
        {"delete", [](const Text& folder) { DatasetA(folder)->Delete(); }, {}, {{{"a.qj.xml", kMetadata}}}},
        {"metadata save",
         [](const Text& folder) {
             const Ref<SvyWorkspaceHelper> workspace = SvyWorkspaceHelper::Create();
             workspace->put_WorkspacePath(folder);
             workspace->put_Metadata("a.qj", NewMetadata());
         },
         {{"a.qj", kSurvey}, {"a.qj.xml", newMetadata}},
         {}},
    };
    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.name);
        std::vector<Long> leftPartly;
        for (Long step = 1;; ++step) {
            SCOPED_TRACE("failing step " + std::to_string(step));
            FreshServices();
            ScratchFolder folder;
            folder.Write("a.qj", kSurvey);
            folder.Write("a.qj.xml", kMetadata);
            const FolderSnapshot before = SnapshotOf(folder.Path());
            services->Steps().FailStep(step, EIO);
            operation.run(folder.Path());
            const FolderSnapshot after = SnapshotOf(folder.Path());
            if (services->Steps().Taken() < step) {
                EXPECT_EQ(after, operation.done);
                EXPECT_TRUE(services->DialogTexts().empty());
                // Only the last removal (its test of the file and its unlink), past which nothing
                // can be undone, may leave a file alone.
                for (const Long partly : leftPartly) EXPECT_GE(partly, step - 2);
                break;
            }
            if (after != before) leftPartly.push_back(step);
            const bool allowed = after == before || std::find(operation.alsoAfterFailure.begin(),
                                                              operation.alsoAfterFailure.end(),
                                                              after) != operation.alsoAfterFailure.end();
            EXPECT_TRUE(allowed) << "left " << after.size() << " files";
            EXPECT_EQ(services->DialogTexts().size(), 1u);
        }
    }
}

}  // namespace
}  // namespace tesl
