/*
 * Checks a workspace helper bound to one folder: listing and opening its datasets, and building
 * and saving the metadata file beside each survey. The fixture fills a scratch folder with two
 * real surveys and with decoys such as pipes, folders and a file outside the workspace, then hands
 * the path to the helper, which must have it before any other call. Metadata starts from the XML
 * file beside the survey, if there is one, and lays the survey's own values over it; saving writes
 * the result back to that file. OpenDataset throws for a bad name, Metadata returns no object, and
 * saving reports to the dialog, so the tests check each member by its own rule.
 */
#include <tessaline/datasource/SvyWorkspaceHelper.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include <tessaline/catalogui/ErrorLogEntries.h>
#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/state/ThreadState.h>
#include <tessaline/datasource/WorkspaceGuids.h>
#include <tessaline/datasource/metadata/MetadataBuilders.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/automation/Guid.h>
#include <tessaline/platform/geodatabase/IPlugInDatasetInfo.h>
#include <tessaline/platform/system/FilePaths.h>
#include <tessaline/platform/system/XmlPropertySet.h>
#include "tests/datasource/WorkspaceFolder.h"
#include "tests/datasource/metadata/MetadataFixture.h"

namespace tesl {
namespace {

// Binary mode keeps every byte, as the saved files are compared exactly. A file that cannot be
// opened gives an empty text, so a test that a file is absent has to ask for its existence
// instead.
Text Contents(const Text& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

mode_t ModeOf(const Text& path) {
    // Zeroed so that a failed stat gives mode 0, which matches none of the expected modes. Since
    // stat follows links, a link gives the mode of its target.
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode;
}

// The workspace is the folder "ws" of a scratch folder, so that a name may point outside it
// at a file that exists.
class SvyWorkspaceHelperTest : public MetadataFixture {
protected:
    void SetUp() override {
        MetadataFixture::SetUp();
        root.Add("outside.qj");
        // A closing '|' makes a pipe and a closing '/' a folder: names with the extension of a
        // survey or metadata file that are no regular files and so must not be taken for one.
        for (const char* entry : {"ws/notes.txt", "ws/Sub/C.qj", "ws/pipe.qj|", "ws/dir.83/", "ws/pipe.qj.xml|"}) {
            root.Add(entry);
        }
        // Of everything put into the folder, only this file and B.27 are listed as datasets, hence
        // the count of 2 in the next test.
        Copy(DatasourceData("levee.qj"), "levee.qj");
        Copy(Text(TESSALINE_TEST_DATA) + "/traverse/stations.27", "B.27");
        workspace->put_WorkspacePath(folder);
    }

    void Copy(const Text& from, const Text& name) const { ScratchFolder::WriteFile(Path(name), Contents(from)); }
    Text Path(const Text& name) const { return JoinPath(folder, name); }

    // The dialog shows one report of the member.
    void ExpectReported(const char* procedure, const Text& description) {
        ASSERT_EQ(services->DialogTexts().size(), 1u);
        const Text& shown = services->DialogTexts()[0];
        EXPECT_NE(shown.find(procedure), Text::npos) << shown;
        EXPECT_NE(shown.find(description), Text::npos) << shown;
        // Starts again with an empty dialog list, so one test can expect several reports, provided
        // it checks each before the next failing call.
        FreshServices();
    }

    // Names that are no plain file name inside the workspace, each naming an existing file.
    std::vector<Text> Outside() const {
        // The length 10 covers the eight characters of levee.qj, the NUL and the x; without it the
        // text would end at the NUL. A C file function would stop there too and find the real
        // levee.qj.
        return {"../outside.qj", root.Path("outside.qj"), "Sub/C.qj", "./levee.qj", Text("levee.qj\0x", 10)};
    }

    WorkspaceFolder root;
    // Initialised from root, so it must stay declared after it.
    const Text folder = root.Path("ws");
    Ref<SvyWorkspaceHelper> workspace = SvyWorkspaceHelper::Create();
};

TEST_F(SvyWorkspaceHelperTest, IsCreatableAndTakesItsFolder) {
    const ClassEntry* entry = ClassRegistry::Instance().FindByClsid(Guid::Parse(guids::CLSID_SvyWorkspaceHelper));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->progId, "Tesl.SvyWorkspaceHelper");
    const Ref<IObject> created = CreateObject("Tesl.SvyWorkspaceHelper");
    query<_SvyWorkspaceHelper>(created)->put_WorkspacePath(folder);
    // All the interfaces queried here belong to one object: the folder set through the first is
    // the one that DatasetNames lists through this one.
    const Ref<IPlugInWorkspaceHelper> helper = query<IPlugInWorkspaceHelper>(created);
    EXPECT_EQ(helper->DatasetNames(DatasetAny)->Count(), 2);
    EXPECT_TRUE(helper->RowCountIsCalculated());
    EXPECT_TRUE(helper->OIDIsRecordNumber());
    EXPECT_FALSE(helper->NativeType(DatasetFeatureDataset, "levee.qj"));
    EXPECT_TRUE(query<IPlugInMetadata>(created)->CanEditMetadata());
}

TEST_F(SvyWorkspaceHelperTest, DatasetNamesListsTheSurveyFilesInByteOrderWithoutReadingThem) {
    root.Add("ws/a.pro");
    root.Add("ws/Z.830");
    struct Case {
        Long requested;
        std::vector<Text> names;
    };
    // Byte order puts capitals before small letters, so Z.830 comes before a.pro. The pipe, the
    // folder dir.83, notes.txt and the survey inside Sub are left out. A type without datasets
    // gives an empty array, not a null one.
    const Case cases[] = {
        {DatasetFeatureDataset, {"B.27", "Z.830", "a.pro", "levee.qj"}},
        {DatasetAny, {"B.27", "Z.830", "a.pro", "levee.qj"}},
        {DatasetFeatureClass, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        const Ref<IArray> datasets = workspace->DatasetNames(c.requested);
        std::vector<Text> names;
        for (Long i = 0; i < datasets->Count(); ++i) {
            names.push_back(query<IPlugInDatasetInfo>(datasets->Element(i))->LocalDatasetName());
        }
        EXPECT_EQ(names, c.names);
    }
    // Reading a survey leaves its path here, as the end of this test shows, so an empty value
    // means that the listing read none.
    EXPECT_EQ(CurrentThreadState().LastSurveyFileName, "");
    // A traverse lists its two classes without being read; a survey is read for its classes.
    const Ref<IArray> datasets = workspace->DatasetNames(DatasetAny);
    // By the order checked above, element 0 is B.27 and element 3 is levee.qj.
    EXPECT_EQ(query<IPlugInDatasetHelper>(datasets->Element(0))->ClassCount(), 2);
    EXPECT_EQ(CurrentThreadState().LastSurveyFileName, "");
    EXPECT_GT(query<IPlugInDatasetHelper>(datasets->Element(3))->ClassCount(), 0);
    EXPECT_EQ(CurrentThreadState().LastSurveyFileName, Path("levee.qj"));
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(SvyWorkspaceHelperTest, AFolderThatCannotBeListedIsReportedAndHasNoDatasets) {
    workspace->put_WorkspacePath(root.Path("missing"));
    // The null array marks a failure, as against the empty array for a type that has no datasets.
    EXPECT_FALSE(workspace->DatasetNames(DatasetAny));
    ExpectReported("IPlugInWorkspaceHelper_DatasetNames SvyWorkspaceHelper", "Path not found");
}

TEST_F(SvyWorkspaceHelperTest, OpenDatasetTakesAnyRegularFileOfTheFolder) {
    // Opening does not look at the extension: notes.txt is accepted here although DatasetNames
    // leaves it out, and it fails only when its metadata is built.
    for (const char* name : {"levee.qj", "B.27", "notes.txt"}) {
        const Ref<IPlugInDatasetHelper> dataset = workspace->OpenDataset(name);
        EXPECT_EQ(query<IPlugInDatasetInfo>(dataset)->LocalDatasetName(), name);
    }
}

TEST_F(SvyWorkspaceHelperTest, OpenDatasetRefusesWhatIsNoFileOfTheFolder) {
    std::vector<Text> names = Outside();
    // C.qj exists only inside Sub, and LEVEE.QJ differs from the file in case: the extension may
    // be in either case, but a file name must match exactly.
    names.insert(names.end(), {"C.qj", "", "pipe.qj", "dir.83", "LEVEE.QJ"});
    for (const Text& name : names) {
        SCOPED_TRACE(name);
        std::optional<ComError> failure;
        try {
            workspace->OpenDataset(name);
        } catch (const ComError& error) {
            failure = error;
        }
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->Number(), kErrOperationFailed);
        EXPECT_EQ(failure->Source(), "");
        // Compared at full length, so for the name with the NUL the message must carry all ten
        // characters.
        EXPECT_EQ(failure->Description(), "Dataset does not exist: " + name);
    }
}

TEST_F(SvyWorkspaceHelperTest, MetadataWithoutAFileHoldsTheSurveysValuesOnly) {
    const Ref<IXmlPropertySet> metadata = workspace->Metadata("levee.qj");
    ASSERT_TRUE(metadata);
    const Ref<XmlPropertySet> expected = XmlPropertySet::Create();
    // The expected set is filled by the survey's values alone, so equal XML shows that nothing
    // else was added when no metadata file exists.
    SetMetadataValuesFromQJ(expected, query<ISurvey>(Open(Path("levee.qj"))));
    EXPECT_EQ(metadata->GetXml(), expected->GetXml());
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(SvyWorkspaceHelperTest, MetadataOverlaysTheFileBesideTheSurveyNamedBeforeTheColon) {
    Copy(DatasourceData("survey.qj.xml"), "levee.qj.xml");
    const Ref<IXmlPropertySet> metadata = workspace->Metadata("levee.qj:levee.qj CrossSections");
    ASSERT_TRUE(metadata);
    const Text xml = metadata->GetXml();
    // The file is the base and the survey's values go on top: the progress entry must come
    // through, the title must be that of levee.qj, and no text with OLD may remain.
    EXPECT_NE(xml.find("<progress>Complete</progress>"), Text::npos) << xml;
    EXPECT_NE(xml.find("<title>LEVEE.QJ</title>"), Text::npos) << xml;
    EXPECT_EQ(xml.find("OLD"), Text::npos) << xml;
}

TEST_F(SvyWorkspaceHelperTest, MetadataOfATraverseHasNoGroups) {
    const Ref<IXmlPropertySet> metadata = workspace->Metadata("B.27");
    ASSERT_TRUE(metadata);
    const Text xml = metadata->GetXml();
    EXPECT_NE(xml.find("<issue>FB 2107 PAGES 12-19</issue>"), Text::npos) << xml;
    EXPECT_EQ(xml.find("pelux"), Text::npos) << xml;
}

TEST_F(SvyWorkspaceHelperTest, MetadataOfWhatIsNoFileOfTheFolderIsNoObject) {
    std::vector<Text> names = Outside();
    // In ":levee.qj" the part before the colon is empty, so it names no file even though a real
    // one follows.
    names.insert(names.end(), {"C.qj", "", ":levee.qj", "pipe.qj", "dir.83"});
    for (const Text& name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(workspace->Metadata(name));
    }
    // A name without a file is an ordinary answer here, not an error, so nothing is shown.
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(SvyWorkspaceHelperTest, MetadataThatCannotBeBuiltIsReportedAndIsNoObject) {
    // This is a regular file of the folder, so it passes the name check and fails later, when its
    // extension fits no reader.
    EXPECT_FALSE(workspace->Metadata("notes.txt"));
    ExpectReported("IPlugInMetadata_Metadata SvyWorkspaceHelper", "unrecognized survey/traverse extension");
    // The idinfo element is never closed, so the XML cannot be parsed. The loader reports this
    // itself with the path, and since exactly one dialog text is allowed, its caller must not
    // report it again.
    root.Write("ws/levee.qj.xml", "<metadata><idinfo></metadata>");
    EXPECT_FALSE(workspace->Metadata("levee.qj"));
    ExpectReported("LoadXMLPropSetFromFile SurveyUtilities", Path("levee.qj.xml"));
}

TEST_F(SvyWorkspaceHelperTest, MetadataFilesItsLookupEntriesUnderTheDatasetAndDropsTheReadersFindings) {
    // One UNITS row is all the table holds, so the datum and projection keys find nothing and each
    // leaves an entry in the log.
    tables.Write("DOMAINS.csv", "DOMAIN,KEY,VALUE\r\nUNITS,US SURVEY FEET,US Survey Foot\r\n");
    // Set to another file on purpose: building the metadata reads levee.qj, but must put this
    // value back and still file its log entries under levee.qj.
    CurrentThreadState().LastSurveyFileName = Path("B.27");
    ASSERT_TRUE(workspace->Metadata("levee.qj"));
    EXPECT_EQ(CurrentThreadState().LastSurveyFileName, Path("B.27"));
    std::vector<Text> logged;
    for (const ErrorLogEntry& entry : ErrorLogEntries()) {
        EXPECT_EQ(entry.fileName, Path("levee.qj")) << entry.text;
        logged.push_back(entry.text);
    }
    // The whole list is compared, in order, so an entry left over from reading the survey would
    // fail the test as well.
    EXPECT_EQ(logged, (std::vector<Text>{"Attribute VERTICAL_DATUM has invalid value \"NAVD88\"",
                                         "Attribute HORIZONTAL_DATUM has invalid value \"NAD83\"",
                                         "Attribute PROJECTION has invalid value \"LA SOUTH\""}));
}

TEST_F(SvyWorkspaceHelperTest, SavingMetadataCreatesOrReplacesTheFileKeepingItsMode) {
    const Ref<IXmlPropertySet> metadata = workspace->Metadata("levee.qj:levee.qj Gages");
    ASSERT_TRUE(metadata);
    workspace->put_Metadata("levee.qj:levee.qj Gages", metadata);
    const Text saved = Contents(Path("levee.qj.xml"));
    EXPECT_EQ(saved, metadata->GetXml());
    ::chmod(Path("levee.qj.xml").c_str(), 0640);
    // Read back, overlaid and saved again: the same file, not a longer one.
    workspace->put_Metadata("levee.qj", workspace->Metadata("levee.qj"));
    EXPECT_EQ(Contents(Path("levee.qj.xml")), saved);
    // The mask 07777 keeps the permission bits and drops the file type, which st_mode holds as
    // well.
    EXPECT_EQ(ModeOf(Path("levee.qj.xml")) & 07777, 0640u);
    EXPECT_TRUE(services->DialogTexts().empty());
}

// A garbled transfer leaves a control character in a header text: the metadata saved stays
// XML 1.0, which cannot hold it even as a character reference, and keeps the rest of the text.
// A NUL, where a text held in the XML library would end, is left out alone as well.
TEST_F(SvyWorkspaceHelperTest, SavedMetadataLeavesOutAControlCharacterOfTheSurveysTexts) {
    for (const char control : {'\x01', '\0'}) {
        // Shown as a number, since the raw character would be unreadable in the test's output.
        SCOPED_TRACE(static_cast<int>(control));
        Text survey = Contents(Text(TESSALINE_TEST_DATA) + "/../../examples/AMT2107.qj");
        for (auto at = survey.find("PORT VINCENT"); at != Text::npos; at = survey.find("PORT VINCENT", at)) {
            // Offset 4 is the blank after PORT, so once the control character is dropped the saved
            // text reads PORTVINCENT. The changed text no longer matches, so the search can go on
            // from the same position without finding it again.
            survey[at + 4] = control;
        }
        root.Write("ws/AMT2107.qj", survey);
        // In the second round the metadata file saved in the first is still there and serves as
        // the base, so this also covers saving over an earlier result.
        workspace->put_Metadata("AMT2107.qj", workspace->Metadata("AMT2107.qj"));
        EXPECT_TRUE(services->DialogTexts().empty());
        const Text saved = Contents(Path("AMT2107.qj.xml"));
        // The cast matters where char is signed: bytes from 0x80 up would be negative and be taken
        // for control characters. Tabs and carriage returns are refused as well, although XML 1.0
        // allows them.
        const auto refused = [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\n'; };
        EXPECT_EQ(std::find_if(saved.begin(), saved.end(), refused), saved.end()) << saved;
        EXPECT_EQ(saved.find("&#"), Text::npos) << saved;
        EXPECT_NE(saved.find("<placekey>PORTVINCENT, LA</placekey>"), Text::npos) << saved;
        EXPECT_NE(saved.find("<descript>AMITE RIVER AT PORTVINCENT, STAFF GAGE</descript>"), Text::npos) << saved;
    }
}

TEST_F(SvyWorkspaceHelperTest, AMetadataFileWeMayNotWriteIsLeftAloneAndTheRefusalReported) {
    root.Write("ws/levee.qj.xml", "<metadata/>");
    ::chmod(Path("levee.qj.xml").c_str(), 0444);
    // The folder stays writable, so only the mode of the file itself stands in the way of
    // replacing it.
    workspace->put_Metadata("levee.qj", XmlPropertySet::Create());
    EXPECT_EQ(Contents(Path("levee.qj.xml")), "<metadata/>");
    ExpectReported("IPlugInMetadata_Metadata SvyWorkspaceHelper", "read-only: " + Path("levee.qj.xml"));
    // What is no regular file is never replaced either.
    workspace->put_Metadata("pipe.qj", XmlPropertySet::Create());
    // A plain open of a pipe for writing waits for a reader, so a test that hangs here means that
    // the file type was not looked at first.
    EXPECT_TRUE(S_ISFIFO(ModeOf(Path("pipe.qj.xml"))));
    ExpectReported("IPlugInMetadata_Metadata SvyWorkspaceHelper", Path("pipe.qj.xml"));
}

// A metadata file that is a symbolic link to one kept elsewhere: saved over that file, which
// keeps its mode, the link left as it was. A link that names no file is refused and reported,
// and no file appears where it points.
TEST_F(SvyWorkspaceHelperTest, SavingMetadataThroughALinkWritesTheFileItNames) {
    std::filesystem::create_directory(root.Path("real"));
    const Text real = root.Write("real/levee.qj.xml", "<metadata/>");
    ::chmod(real.c_str(), 0640);
    // A relative target is resolved from the folder of the link, here ws, so it leads to the file
    // in real beside it.
    std::filesystem::create_symlink("../real/levee.qj.xml", Path("levee.qj.xml"));
    const Ref<IXmlPropertySet> metadata = workspace->Metadata("levee.qj");
    workspace->put_Metadata("levee.qj", metadata);
    EXPECT_TRUE(services->DialogTexts().empty());
    EXPECT_EQ(Contents(real), metadata->GetXml());
    EXPECT_EQ(ModeOf(real) & 07777, 0640u);
    // The stored target is read without following it; this would throw if the save had put a
    // regular file in place of the link.
    EXPECT_EQ(std::filesystem::read_symlink(Path("levee.qj.xml")), "../real/levee.qj.xml");

    // The folder real exists and only the file is missing, so simply opening the link for writing
    // would create it there.
    std::filesystem::create_symlink("../real/B.27.xml", Path("B.27.xml"));
    workspace->put_Metadata("B.27", workspace->Metadata("B.27"));
    ExpectReported("IPlugInMetadata_Metadata SvyWorkspaceHelper", "Symbolic link to a missing file");
    EXPECT_FALSE(std::filesystem::exists(root.Path("real/B.27.xml")));
    // Unlike exists, which follows the link to the missing file, this looks at the link itself.
    EXPECT_TRUE(std::filesystem::is_symlink(Path("B.27.xml")));
}

TEST_F(SvyWorkspaceHelperTest, SavingMetadataUnderANameOutsideTheFolderWritesNothing) {
    for (const Text& name : Outside()) {
        SCOPED_TRACE(name);
        // A bad name is reported when saving, whereas Metadata answers the same names silently
        // with no object.
        workspace->put_Metadata(name, XmlPropertySet::Create());
        ExpectReported("IPlugInMetadata_Metadata SvyWorkspaceHelper", "Invalid dataset name: " + name);
    }
    // Together these cover all five names: the first stands for the relative and the absolute path
    // to outside.qj, the last for "./levee.qj" and for the name cut off at its NUL.
    EXPECT_FALSE(std::filesystem::exists(root.Path("outside.qj.xml")));
    EXPECT_FALSE(std::filesystem::exists(Path("Sub/C.qj.xml")));
    EXPECT_FALSE(std::filesystem::exists(Path("levee.qj.xml")));
}

TEST_F(SvyWorkspaceHelperTest, AFailedSaveIsReportedNeverShownAsSuccess) {
    workspace->put_Metadata("levee.qj", nullptr);
    ExpectReported("IPlugInMetadata_Metadata SvyWorkspaceHelper", "Object variable or With block variable not set");
    // The refusal must come before the file is created, or an empty metadata file would be left
    // beside the survey.
    EXPECT_FALSE(std::filesystem::exists(Path("levee.qj.xml")));
    workspace->put_WorkspacePath(root.Path("missing"));
    workspace->put_Metadata("levee.qj", XmlPropertySet::Create());
    ExpectReported("IPlugInMetadata_Metadata SvyWorkspaceHelper", "Path not found");
    // An empty folder is never the working folder.
    const ScopedWorkingFolder inWorkspace(folder);
    // The working folder is now the workspace itself, so if an empty path were joined as a
    // relative one, levee.qj would be found and the save would succeed.
    workspace->put_WorkspacePath("");
    workspace->put_Metadata("levee.qj", XmlPropertySet::Create());
    ExpectReported("IPlugInMetadata_Metadata SvyWorkspaceHelper", "Path not found");
    EXPECT_FALSE(std::filesystem::exists(Path("levee.qj.xml")));
}

}  // namespace
}  // namespace tesl
