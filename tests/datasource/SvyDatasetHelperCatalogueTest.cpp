/*
 * Checks the catalogue of classes that a dataset shows the host: how many there are, their names
 * and indexes, and the places of their id and shape fields. A survey has to be read before its
 * classes are known, and that happens once, at the first question that needs it. A traverse's two
 * classes are fixed and are answered without opening the file. Wrong indexes, names or settings
 * come back as plain values, in several cases with a message box whose call stack the tests
 * compare.
 */
#include <tessaline/datasource/SvyDatasetHelper.h>

#include <gtest/gtest.h>

#include <filesystem>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/files/ReadAllText.h>
#include <tessaline/datasource/DatasetHelperGuids.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/Guid.h>
#include "tests/datasource/DatasourceFixture.h"

namespace tesl {
namespace {

using Lines = std::vector<Text>;
using CatalogueTest = DatasourceFixture;

TEST_F(CatalogueTest, IsCreatableWithItsInterfaces) {
    const Ref<IObject> created = CreateObject("Tesl.SvyDatasetHelper");
    EXPECT_TRUE(query<_SvyDatasetHelper>(created));
    EXPECT_TRUE(query<IPlugInDatasetHelper>(created));
    EXPECT_TRUE(query<IPlugInDatasetInfo>(created));
    // The class is created as "Tesl.SvyDatasetHelper" and found here in small letters, so the
    // registry must ignore case in these names.
    const ClassEntry* entry = ClassRegistry::Instance().FindByProgId("tesl.svydatasethelper");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->clsid, Guid::Parse(guids::CLSID_SvyDatasetHelper));
}

// A survey lists a class pair or class per collection that is not empty, in a fixed order and
// without gaps in the indexes; a traverse or baseline file always its two classes.
TEST_F(CatalogueTest, ListsTheClassesOfEachKindOfSurveyFileInOrder) {
    // The words are the class names without the file name that the catalogue puts before them.
    struct Case {
        const char* file;
        SurveyTypeCode type;
        Lines words;
    };
    const Case cases[] = {
        {"AMT2107.qj",
         TYPE_SURVEY,
         {"CrossSections", "CrossSectionPoints", "Profiles", "ProfilePoints", "Areas", "AreaPoints",
          "MiscellaneousShotPoints", "Benchmarks", "Gages"}},
        {"sample.830", TYPE_SURVEY, {"CrossSections", "CrossSectionPoints", "Benchmarks", "Gages"}},
        {"sample.pro", TYPE_SURVEY, {"Profiles", "ProfilePoints"}},
        {"AMT2107.83", TYPE_SURVEY_TRAVERSE, {"Traverses", "TraversePoints"}},
        {"AMT2107.bl", TYPE_SURVEY_TRAVERSE, {"Traverses", "TraversePoints"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.file);
        const Ref<SvyDatasetHelper> dataset = Dataset(ExamplesFolder(), test.file, test.type);
        // Stops the test on a wrong count, because the loop below uses the dataset's count to
        // index the words.
        ASSERT_EQ(dataset->ClassCount(), static_cast<Long>(test.words.size()));
        for (Long index = 0; index < dataset->ClassCount(); ++index) {
            // Class names have the form "sample.830 Gages". That class has index 3 here but Gages
            // has 8 in AMT2107.qj, because collections without records take up no index.
            const Text name = Text(test.file) + " " + test.words[static_cast<std::size_t>(index)];
            EXPECT_EQ(dataset->ClassName(index), name);
            EXPECT_EQ(dataset->ClassIndex(name), index);
            // In every class the object id is the first field and the shape the second.
            EXPECT_EQ(dataset->OIDFieldIndex(index), 0);
            EXPECT_EQ(dataset->ShapeFieldIndex(index), 1);
        }
    }
    EXPECT_TRUE(services->MessageBoxes().empty());
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(CatalogueTest, ASurveyAnswersUnknownIndexesAndNamesWithoutAMessage) {
    const Ref<SvyDatasetHelper> dataset = Dataset(ExamplesFolder(), "sample.830", TYPE_SURVEY);
    // The file has four classes, so 4 is the first index past the end.
    EXPECT_EQ(dataset->ClassName(4), "");
    EXPECT_EQ(dataset->ClassName(-1), "");
    // The bare word and a name in another case are no names of the catalogue.
    EXPECT_EQ(dataset->ClassIndex("Benchmarks"), 0);
    // An unknown name gives 0, which is also the index of the first class, so the result alone
    // does not tell a caller that the name was found.
    EXPECT_EQ(dataset->ClassIndex("sample.830 benchmarks"), 0);
    EXPECT_EQ(dataset->ClassIndex("sample.830 Benchmarks"), 2);
    EXPECT_TRUE(services->MessageBoxes().empty());
}

TEST_F(CatalogueTest, ATraverseListsItsClassesWithoutReadingTheFile) {
    ScratchFolder folder;
    // The folder is empty: an attempt to read the traverse would fail and leave a message.
    const Ref<SvyDatasetHelper> dataset = Dataset(folder.Path(), "B.27", TYPE_SURVEY_TRAVERSE);

    EXPECT_EQ(dataset->ClassCount(), 2);
    EXPECT_EQ(dataset->ClassName(0), "B.27 Traverses");
    EXPECT_EQ(dataset->ClassName(1), "B.27 TraversePoints");
    EXPECT_EQ(dataset->ClassIndex("B.27 Traverses"), 0);
    // A traverse also knows its classes by the bare word, which a survey does not.
    EXPECT_EQ(dataset->ClassIndex("Traverses"), 0);
    EXPECT_EQ(dataset->ClassIndex("B.27 TraversePoints"), 1);
    EXPECT_EQ(dataset->ClassIndex("TraversePoints"), 1);
    EXPECT_EQ(dataset->OIDFieldIndex(1), 0);
    // No file name was recorded as opened last, so nothing has been opened up to here.
    EXPECT_EQ(CurrentThreadState().LastSurveyFileName, "");
    EXPECT_TRUE(services->MessageBoxes().empty());
    EXPECT_TRUE(services->DialogTexts().empty());

    // From here on the questions have no answer. Unlike a survey, a traverse reports each of them
    // in a message box, and the capitals in a name count here too.
    EXPECT_EQ(dataset->ClassName(2), "");
    EXPECT_EQ(dataset->ClassIndex("traversepoints"), 0);
    EXPECT_EQ(MessageBoxStacks(),
              (Lines{CallStack({"IPlugInDatasetHelper_ClassName"}, kErrOperationFailed, "Unexpected Class Index"),
                     CallStack({"IPlugInDatasetHelper_ClassIndex"}, kErrOperationFailed, "Unexpected Class Name")}));
}

TEST_F(CatalogueTest, FieldIndexesOfAClassTheDatasetLacksAreReported) {
    const Ref<SvyDatasetHelper> dataset = Dataset(ExamplesFolder(), "sample.830", TYPE_SURVEY);
    // 3 is the last class of this file and still answers without a message.
    EXPECT_EQ(dataset->OIDFieldIndex(3), 0);
    EXPECT_EQ(dataset->ShapeFieldIndex(3), 1);
    EXPECT_TRUE(services->MessageBoxes().empty());

    // The id field's index is 0 for a known and an unknown class alike, so just the message tells
    // them apart. The shape field's index drops from 1 to 0.
    EXPECT_EQ(dataset->OIDFieldIndex(4), 0);
    EXPECT_EQ(dataset->OIDFieldIndex(-1), 0);
    EXPECT_EQ(dataset->ShapeFieldIndex(4), 0);
    EXPECT_EQ(dataset->ShapeFieldIndex(-1), 0);
    // The message for the shape field also gives the index asked for and the number of classes, so
    // "4/4" means index 4 of a dataset with four classes.
    EXPECT_EQ(
        MessageBoxStacks(),
        (Lines{
            CallStack({"IPlugInDatasetHelper_OIDFieldIndex"}, kErrOperationFailed, "Unexpected Class Index"),
            CallStack({"IPlugInDatasetHelper_OIDFieldIndex"}, kErrOperationFailed, "Unexpected Class Index"),
            CallStack({"IPlugInDatasetHelper_ShapeFieldIndex"}, kErrOperationFailed, "Unexpected Class Index4/4"),
            CallStack({"IPlugInDatasetHelper_ShapeFieldIndex"}, kErrOperationFailed, "Unexpected Class Index-1/4")}));
}

// The catalogue is made before the survey is read: a survey that fails to load leaves it
// empty for the dataset's life, even once the file is there.
TEST_F(CatalogueTest, ASurveyThatFailedToLoadKeepsAnEmptyCatalogue) {
    ScratchFolder folder;
    const Ref<SvyDatasetHelper> dataset = Dataset(folder.Path(), "LINE7.qj", TYPE_SURVEY);

    EXPECT_EQ(dataset->ClassCount(), 0);
    // One question gives two messages. GetSurvey reports the missing file itself and returns
    // nothing, and then GetIndexDicts fails on the object that is not set.
    EXPECT_EQ(MessageBoxStacks(), (Lines{CallStack({"GetSurvey"}, FileNotFound, "File not found"),
                                         CallStack({"IPlugInDatasetHelper_ClassCount", "GetIndexDicts"}, ObjectNotSet,
                                                   RuntimeErrorText(ObjectNotSet))}));
    // The path is recorded as opened last although the opening failed.
    EXPECT_EQ(CurrentThreadState().LastSurveyFileName, folder.Path("LINE7.qj"));

    folder.Write("LINE7.qj", ReadAllText(ExamplesFolder() + "/AMT2107.qj"));
    // Clears away the two messages above, so the last check shows that asking again neither reads
    // the file nor reports anything.
    FreshServices();
    EXPECT_EQ(dataset->ClassCount(), 0);
    EXPECT_EQ(dataset->ClassName(0), "");
    EXPECT_TRUE(services->MessageBoxes().empty());
}

TEST_F(CatalogueTest, TheSurveyIsReadOnceAndKept) {
    ScratchFolder folder;
    // Works on a copy, because the test deletes the file.
    folder.Write("sample.pro", ReadAllText(ExamplesFolder() + "/sample.pro"));
    const Ref<SvyDatasetHelper> dataset = Dataset(folder.Path(), "sample.pro", TYPE_SURVEY);
    EXPECT_EQ(dataset->ClassCount(), 2);

    // The count above made the dataset read the survey. With the file gone, the name and the
    // fields must come from what it kept.
    std::filesystem::remove(folder.Path("sample.pro"));
    EXPECT_EQ(dataset->ClassName(1), "sample.pro ProfilePoints");
    EXPECT_TRUE(dataset->Fields(1));
    EXPECT_TRUE(services->MessageBoxes().empty());
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(CatalogueTest, AnUnsetSurveyTypeIsReportedByEveryCatalogueMember) {
    // Made by hand, because the survey type must stay unset. It then counts as 0, the number shown
    // in the message.
    const Ref<SvyDatasetHelper> dataset = SvyDatasetHelper::Create();
    dataset->put_WorkspacePath(ExamplesFolder());
    dataset->put_DatasetName("AMT2107.83");

    EXPECT_EQ(dataset->ClassCount(), 0);
    EXPECT_EQ(dataset->ClassName(0), "");
    // "Traverses" would be a valid name for a traverse, so the missing type is the one thing wrong
    // here.
    EXPECT_EQ(dataset->ClassIndex("Traverses"), 0);
    EXPECT_FALSE(dataset->Fields(0));
    const Text unexpected = "Unexpected survey type : 0";
    // Each member reports under its own name and answers with an empty value, in the order of the
    // calls above.
    EXPECT_EQ(MessageBoxStacks(),
              (Lines{CallStack({"IPlugInDatasetHelper_ClassCount"}, kErrOperationFailed, unexpected),
                     CallStack({"IPlugInDatasetHelper_ClassName"}, kErrOperationFailed, unexpected),
                     CallStack({"IPlugInDatasetHelper_ClassIndex"}, kErrOperationFailed, unexpected),
                     CallStack({"IPlugInDatasetHelper_Fields"}, kErrOperationFailed, unexpected)}));
}

TEST_F(CatalogueTest, TellsTheHostWhatKindOfDatasetItIs) {
    const Ref<SvyDatasetHelper> dataset = Dataset(ExamplesFolder(), "AMT2107.qj", TYPE_SURVEY);
    EXPECT_EQ(dataset->LocalDatasetName(), "AMT2107.qj");
    EXPECT_EQ(dataset->DatasetType(), DatasetFeatureDataset);
    EXPECT_EQ(dataset->GeometryType(), GeometryAny);
    // The dataset as a whole names no shape field; its place is asked for class by class through
    // ShapeFieldIndex.
    EXPECT_EQ(dataset->ShapeFieldName(), "");
    // These answers come from the name and type that were set, without opening the survey.
    EXPECT_EQ(CurrentThreadState().LastSurveyFileName, "");
}

// The name becomes part of a path, so it must name a file inside the folder.
TEST_F(CatalogueTest, ADatasetNameThatLeavesTheFolderIsRefused) {
    const Ref<SvyDatasetHelper> dataset = Dataset(ExamplesFolder(), "AMT2107.qj", TYPE_SURVEY);
    // The names try the parent folder, a folder below, an absolute path, the parent itself and no
    // name. "coordsys/3452.prj" stays beneath the folder and is refused all the same, as the name
    // may not hold a path.
    for (const char* name : {"../AMT2107.qj", "coordsys/3452.prj", "/etc/passwd", "..", ""}) {
        SCOPED_TRACE(name);
        FreshServices();
        dataset->put_DatasetName(name);
        EXPECT_EQ(MessageBoxStacks(), (Lines{CallStack({"Let DatasetName"}, kErrOperationFailed,
                                                       "Dataset name is not a plain file name : " + Text(name))}));
        // A refused name changes nothing: the dataset keeps the one it had.
        EXPECT_EQ(dataset->LocalDatasetName(), "AMT2107.qj");
    }
    // The survey is first read here, after all the refusals, and still under its old name with its
    // nine classes.
    EXPECT_EQ(dataset->ClassCount(), 9);
}

}  // namespace
}  // namespace tesl
