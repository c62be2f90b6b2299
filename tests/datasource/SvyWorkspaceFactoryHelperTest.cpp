/*
 * Checks which folders count as workspaces of survey files, which names of a host's listing are
 * claimed for them, and how such a folder is opened. Each test gets a new helper, created on the
 * thread state that the metadata fixture has prepared, and runs it against scratch folders on
 * disk. The outcome is read in three places: the returned value, the names left in the listing,
 * and the dialog texts that the fixture's services collect. Errors take two paths that are kept
 * apart: some members report to the dialog and return an empty result, while OpenWorkspace throws
 * a ComError and shows nothing.
 */
#include <tessaline/datasource/SvyWorkspaceFactoryHelper.h>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/reference/ISurveyCoordinateSystemDomain.h>
#include <tessaline/core/reference/ISurveyValueDomain.h>
#include <tessaline/core/state/ThreadState.h>
#include <tessaline/datasource/WorkspaceGuids.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/automation/Guid.h>
#include <tessaline/platform/system/FileNames.h>
#include "tests/datasource/WorkspaceFolder.h"
#include "tests/datasource/metadata/MetadataFixture.h"

namespace tesl {
namespace {

// A host's listing: a trailing '/' marks a folder.
Ref<FileNames> Listing(std::initializer_list<const char*> names) {
    Ref<FileNames> list = FileNames::Create();
    for (Text name : names) {
        const bool folder = name.ends_with('/');
        // The slash is notation only: "Sub/" is added as "Sub" with the folder flag set, which is
        // why the names expected further down read "Sub" and "Sub.qj".
        list->Add(folder ? name.substr(0, name.size() - 1) : name, folder);
    }
    return list;
}

class SvyWorkspaceFactoryHelperTest : public MetadataFixture {
protected:
    // Made on the test's own thread state, with its tables.
    void SetUp() override {
        // The base goes first, because creating a helper loads the shared tables into the current
        // thread state, and a failure there is reported through the services.
        MetadataFixture::SetUp();
        factory = SvyWorkspaceFactoryHelper::Create();
    }

    // The dialog shows one report of the member.
    void ExpectReported(const char* member, const char* description) {
        // This stops the test before the index below can run past an empty list, and it also
        // catches a failure reported twice.
        ASSERT_EQ(services->DialogTexts().size(), 1u);
        const Text& shown = services->DialogTexts()[0];
        EXPECT_NE(shown.find(Text(member) + " SvyWorkspaceFactoryHelper"), Text::npos) << shown;
        EXPECT_NE(shown.find(description), Text::npos) << shown;
    }

    Ref<IPlugInWorkspaceFactoryHelper> factory;
};

TEST_F(SvyWorkspaceFactoryHelperTest, IsCreatableByItsClassIdentifierAndByItsProgrammaticId) {
    const ClassEntry* entry = ClassRegistry::Instance().FindByClsid(Guid::Parse(guids::CLSID_SvyWorkspaceFactoryHelper));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->progId, "Tesl.SvyWorkspaceFactoryHelper");
    EXPECT_TRUE(query<IPlugInWorkspaceFactoryHelper>(entry->factory()));
    // The registered name is in mixed case, so finding it in lower case shows that the lookup
    // ignores case.
    EXPECT_TRUE(query<IPlugInWorkspaceFactoryHelper>(CreateObject("tesl.svyworkspacefactoryhelper")));
}

TEST_F(SvyWorkspaceFactoryHelperTest, NamesItselfAndItsDatasets) {
    EXPECT_EQ(factory->DataSourceName(), "PELUX Survey File");
    EXPECT_EQ(factory->DatasetDescription(DatasetFeatureClass), "PELUX Survey Feature Class");
    EXPECT_EQ(factory->DatasetDescription(DatasetFeatureDataset), "PELUX Survey Feature Dataset");
    EXPECT_EQ(factory->WorkspaceDescription(true), "PELUX Survey File Workspace");
    EXPECT_EQ(factory->WorkspaceDescription(false), "PELUX Survey File Workspace");
    EXPECT_EQ(factory->WorkspaceType(), FileSystemWorkspace);
    EXPECT_FALSE(factory->CanSupportSQL());
    const Ref<IUID> type = factory->WorkspaceFactoryTypeID();
    EXPECT_EQ(type->Value(), guids::WorkspaceFactoryTypeID);
    EXPECT_EQ(type->SubType(), 0);
    // A new identifier object each time, so the host may change its own.
    EXPECT_FALSE(type.Is(factory->WorkspaceFactoryTypeID()));
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(SvyWorkspaceFactoryHelperTest, AnotherDatasetTypeIsReportedAndGetsNoDescription) {
    // The caller sees no exception, only an empty text; the reason is found in the dialog alone.
    EXPECT_EQ(factory->DatasetDescription(3), "");
    ExpectReported("IPlugInWorkspaceFactoryHelper_DatasetDescription", "Unexpected Dataset Type");
}

TEST_F(SvyWorkspaceFactoryHelperTest, CreatingOneReloadsTheSharedTables) {
    ThreadState& state = CurrentThreadState();
    // Holding the old objects here keeps them alive while new ones are made, so the identity
    // checks below cannot be fooled by a reused address.
    const Ref<ISurveyValueDomain> values = state.SharedValueDomain;
    const Ref<ISurveyCoordinateSystemDomain> systems = state.SharedCoordSysDomain;
    ASSERT_TRUE(values && systems);
    SvyWorkspaceFactoryHelper::Create();
    EXPECT_FALSE(state.SharedValueDomain.Is(values));
    EXPECT_FALSE(state.SharedCoordSysDomain.Is(systems));
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(SvyWorkspaceFactoryHelperTest, ACoordinateSystemTableThatFailsKeepsBothTables) {
    ThreadState& state = CurrentThreadState();
    const Ref<ISurveyValueDomain> values = state.SharedValueDomain;
    const Ref<ISurveyCoordinateSystemDomain> systems = state.SharedCoordSysDomain;
    std::filesystem::remove(tables.Path("COORDSYS.csv"));
    // A failed load does not fail the creation: the helper is still returned and usable.
    EXPECT_TRUE(query<IPlugInWorkspaceFactoryHelper>(SvyWorkspaceFactoryHelper::Create()));
    // The value table is still readable, yet its old domain stays. The two are replaced together
    // or not at all, so the thread never pairs a new table with an old one.
    EXPECT_TRUE(state.SharedValueDomain.Is(values));
    EXPECT_TRUE(state.SharedCoordSysDomain.Is(systems));
    ExpectReported("Class_Initialize", "File not found");
}

TEST_F(SvyWorkspaceFactoryHelperTest, AWorkspaceHoldsASurveyFileDirectlyInTheFolder) {
    struct Case {
        std::initializer_list<const char*> entries;
        bool workspace;
    };
    // Case is ignored (LINE7.QJ) and only the last extension counts, so A.qj.xml is no survey. The
    // entry must also be a regular file of the folder itself: a survey in Sub, a folder named
    // folder.qj and the pipe made by the closing '|' do not qualify.
    const Case cases[] = {
        {{"readme.txt", "Sub/LINE7.QJ"}, false},
        {{"LINE7.QJ"}, true},
        {{"base.bl"}, true},
        {{"notes.txt", "range.830"}, true},
        {{}, false},
        {{"A.qj.xml"}, false},
        {{"folder.qj/"}, false},
        {{"pipe.qj|"}, false},
    };
    for (const Case& c : cases) {
        const WorkspaceFolder folder(c.entries);
        SCOPED_TRACE(testing::PrintToString(std::vector<Text>(c.entries.begin(), c.entries.end())));
        // Without a listing the three members have to agree on every folder, the last one by
        // giving back the path or an empty text.
        EXPECT_EQ(factory->IsWorkspace(folder.Path()), c.workspace);
        EXPECT_EQ(factory->ContainsWorkspace(folder.Path(), nullptr), c.workspace);
        EXPECT_EQ(factory->GetWorkspaceString(folder.Path(), nullptr), c.workspace ? folder.Path() : "");
    }
    EXPECT_FALSE(factory->IsWorkspace(WorkspaceFolder().Path("missing")));
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(SvyWorkspaceFactoryHelperTest, ContainsWorkspaceReadsTheListFromItsCursorAndKeepsIt) {
    // Nothing is put into this folder, so a positive answer can come only from the names in the
    // listing.
    const WorkspaceFolder folder;
    struct Case {
        std::initializer_list<const char*> names;
        int namesPassed;
        bool contains;
    };
    const Case cases[] = {
        {{"readme.txt", "Sub/", "A.qj"}, 0, true},
        {{"X.qj/"}, 0, false},
        {{"A.qj", "readme.txt"}, 1, false},
        {{"readme.txt", "A.QJ"}, 1, true},
        {{}, 0, false},
    };
    for (const Case& c : cases) {
        const Ref<FileNames> list = Listing(c.names);
        SCOPED_TRACE(testing::PrintToString(list->Names()));
        // With one name passed, {"A.qj", "readme.txt"} has only readme.txt ahead of the cursor and
        // gives false, while {"readme.txt", "A.QJ"} still has its survey ahead and gives true.
        for (int i = 0; i < c.namesPassed; ++i) list->Next();
        const std::vector<Text> before = list->Names();
        EXPECT_EQ(factory->ContainsWorkspace(folder.Path(), list), c.contains);
        // Asking must not claim anything: names are taken out of a listing by GetWorkspaceString,
        // not by this member.
        EXPECT_EQ(list->Names(), before);
    }
    // A listing cannot stand in for the folder, which has to exist whatever names are passed.
    EXPECT_FALSE(factory->ContainsWorkspace(folder.Path("missing"), Listing({"A.qj"})));
}

TEST_F(SvyWorkspaceFactoryHelperTest, GetWorkspaceStringClaimsTheSurveyFilesAndTheirMetadataFiles) {
    const WorkspaceFolder folder{"A.qj", "A.qj.xml", "readme.txt", "Sub/", "notes.shp", "notes.shp.xml", "lone.qj.xml"};
    struct Case {
        std::initializer_list<const char*> names;
        std::vector<Text> left;
        bool workspace;
    };
    // Whether a metadata file has its survey is decided on disk, not in the listing. The fifth
    // list lacks A.qj, but the folder holds it, so A.qj.xml is claimed although the answer stays
    // empty; no lone.qj exists, so lone.qj.xml stays.
    const Case cases[] = {
        {{"A.qj", "A.qj.xml", "readme.txt", "Sub/"}, {"readme.txt", "Sub"}, true},
        {{"readme.txt"}, {"readme.txt"}, false},
        // Another format's metadata file stays for its own data source.
        {{"notes.shp", "notes.shp.xml", "A.qj"}, {"notes.shp", "notes.shp.xml"}, true},
        // A metadata file without its survey file is an ordinary file.
        {{"lone.qj.xml"}, {"lone.qj.xml"}, false},
        // Metadata alone does not make a workspace.
        {{"A.qj.xml", "readme.txt"}, {"readme.txt"}, false},
        {{"Sub.qj/", "A.qj.xml"}, {"Sub.qj"}, false},
    };
    for (const Case& c : cases) {
        const Ref<FileNames> list = Listing(c.names);
        SCOPED_TRACE(testing::PrintToString(list->Names()));
        // The walk starts from the first name wherever the cursor stood.
        list->Next();
        // In the lists of one name this second step goes past the end, so a used-up cursor is
        // covered too.
        list->Next();
        EXPECT_EQ(factory->GetWorkspaceString(folder.Path(), list), c.workspace ? folder.Path() : "");
        EXPECT_EQ(list->Names(), c.left);
    }
    const Ref<FileNames> list = Listing({"A.qj"});
    EXPECT_EQ(factory->GetWorkspaceString(folder.Path("missing"), list), "");
    // When the folder is refused, the listing must come back whole, so that other data sources can
    // still claim the name.
    EXPECT_EQ(list->Names(), std::vector<Text>{"A.qj"});
}

TEST_F(SvyWorkspaceFactoryHelperTest, NamesAreNeverLookedUpInTheWorkingFolder) {
    // The working folder holds the A.qj that the tested folder lacks. If the bare name were looked
    // up, A.qj.xml would seem to have its survey and would wrongly be claimed.
    const WorkspaceFolder working{"A.qj", "A.qj.xml", "B.qj"};
    const WorkspaceFolder folder{"B.qj", "A.qj.xml"};
    const ScopedWorkingFolder inWorking(working.Path());
    EXPECT_FALSE(factory->IsWorkspace(""));
    EXPECT_EQ(factory->GetWorkspaceString("", nullptr), "");
    const Ref<FileNames> list = Listing({"B.qj", "A.qj.xml"});
    EXPECT_EQ(factory->GetWorkspaceString(folder.Path(), list), folder.Path());
    EXPECT_EQ(list->Names(), std::vector<Text>{"A.qj.xml"});
}

TEST_F(SvyWorkspaceFactoryHelperTest, OpenWorkspaceNeedsAnExistingFolder) {
    // A folder without surveys can still be opened; it then gives an array of no datasets, not a
    // null one.
    const WorkspaceFolder folder{"readme.txt"};
    const Ref<IPlugInWorkspaceHelper> workspace = factory->OpenWorkspace(folder.Path());
    ASSERT_TRUE(workspace);
    EXPECT_EQ(workspace->DatasetNames(DatasetAny)->Count(), 0);
    // The error is kept for checking after the try block, so a call that does not throw fails at
    // the ASSERT instead of passing unnoticed.
    std::optional<ComError> failure;
    try {
        factory->OpenWorkspace(folder.Path("missing"));
    } catch (const ComError& error) {
        failure = error;
    }
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Number(), kErrOperationFailed);
    EXPECT_EQ(failure->Source(), "OpenWorkspace");
    EXPECT_EQ(failure->Description(), "Workspace string invalid: " + folder.Path("missing"));
    EXPECT_TRUE(services->DialogTexts().empty());
}

}  // namespace
}  // namespace tesl
