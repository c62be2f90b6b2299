#include <tessaline/datasource/SvyDatasetHelper.h>

#include <gtest/gtest.h>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/platform/geometry/Envelope.h>
#include "tests/datasource/DatasourceFixture.h"
#include "tests/datasource/cursors/CursorFixture.h"
#include "tests/platform/system/ScratchFolder.h"

namespace tesl {
namespace {

using FetchTest = DatasourceFixture;

Ref<IEnvelope> EnvelopeOf(Double xMin, Double yMin, Double xMax, Double yMax) {
    Ref<Envelope> envelope = Envelope::Create();
    envelope->PutCoords(xMin, yMin, xMax, yMax);
    return envelope;
}

// The survey's one cross section runs between two points whose coordinates are given.
Text OneSectionSurvey(const Text& first, const Text& second) {
    return "#H00 QJ09\r\n#H01 ONE.QJ\r\n#X01 0 0 10 0 0+00 ONLY\r\n1," + first + ",5,GS\r\n2," + second +
           ",6,GS\r\n";
}

TEST_F(FetchTest, FetchAllStandsOnTheFirstRecordAndWalksEveryRow) {
    const Ref<SvyDatasetHelper> dataset = Dataset(ExamplesFolder(), "AMT2107.qj", TYPE_SURVEY);
    for (Long index = 0; index < 4; ++index) {
        SCOPED_TRACE(dataset->ClassName(index));
        const Ref<IFields> fields = dataset->Fields(index);
        const Ref<IPlugInCursorHelper> cursor = dataset->FetchAll(index, "ignored", WantEvery(fields));
        ASSERT_TRUE(cursor);
        ASSERT_FALSE(cursor->IsFinished());
        const Fetched fetched = FetchRest(*cursor, fields);
        ASSERT_FALSE(fetched.oids.empty());
        EXPECT_EQ(fetched.oids.front(), 0);
        EXPECT_NE(Shown(*fetched.rows.front())[2], "-");
    }
    EXPECT_TRUE(services->MessageBoxes().empty());
}

TEST_F(FetchTest, FetchByIdStandsOnThatRecordAndPastTheEndOnNone) {
    const Ref<SvyDatasetHelper> dataset = Dataset(ExamplesFolder(), "AMT2107.qj", TYPE_SURVEY);
    const Ref<IFields> fields = dataset->Fields(1);
    const Ref<IPlugInCursorHelper> fourth = dataset->FetchByID(1, 3, WantEvery(fields));
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->QueryValues(RowBuffer::Create(fields)), 3);

    const Ref<IPlugInCursorHelper> past = dataset->FetchByID(1, 1000000, WantEvery(fields));
    ASSERT_TRUE(past);
    EXPECT_TRUE(past->IsFinished());
    EXPECT_EQ(services->DialogTexts().size(), 1u);
}

// The first record is handed over as it is; the rest must meet the envelope.
TEST_F(FetchTest, FetchByEnvelopeFiltersTheRecordsAfterTheFirst) {
    ScratchFolder folder;
    folder.Write("two.qj", "#H00 QJ09\r\n#H01 TWO.QJ\r\n#X01 0 0 10 0 0+00 NEAR\r\n1,0,0,5,GS\r\n2,0,10,6,GS\r\n"
                           "#X01 0 0 10 0 0+00 FAR\r\n3,500,500,5,GS\r\n4,500,510,6,GS\r\n"
                           "#X01 0 0 10 0 0+00 NEARAGAIN\r\n5,0,0,5,GS\r\n6,0,10,6,GS\r\n");
    const Ref<SvyDatasetHelper> dataset = Dataset(folder.Path(), "two.qj", TYPE_SURVEY);
    const Ref<IFields> fields = dataset->Fields(0);
    struct Case {
        Ref<IEnvelope> envelope;
        std::vector<Long> oids;
    };
    const Case cases[] = {
        {EnvelopeOf(-100, -100, 100, 100), {0, 2}},
        {EnvelopeOf(400, 400, 600, 600), {0, 1}},
        {EnvelopeOf(5000, 5000, 6000, 6000), {0}},
    };
    for (const Case& test : cases) {
        const Ref<IPlugInCursorHelper> cursor = dataset->FetchByEnvelope(0, test.envelope, true, "x", WantEvery(fields));
        ASSERT_TRUE(cursor);
        EXPECT_EQ(FetchRest(*cursor, fields).oids, test.oids);
    }
}

TEST_F(FetchTest, AClassIndexOutsideTheCatalogueIsReportedOnceAndAnswersNoCursor) {
    const Ref<SvyDatasetHelper> dataset = Dataset(ExamplesFolder(), "sample.830", TYPE_SURVEY);
    ASSERT_EQ(dataset->ClassCount(), 4);
    EXPECT_FALSE(dataset->FetchAll(7, "", FieldMap({})));
    EXPECT_FALSE(dataset->FetchByID(-1, 0, FieldMap({})));
    EXPECT_EQ(MessageBoxStacks(), (std::vector<Text>{
                                      CallStack({"FetchGeneric"}, kErrOperationFailed, "Unexpected Class Index"),
                                      CallStack({"FetchGeneric"}, kErrOperationFailed, "Unexpected Class Index"),
                                  }));
}

TEST_F(FetchTest, BoundsIsTheExtentOfEveryShapeWalkedOnce) {
    ScratchFolder folder;
    folder.Write("one.qj", OneSectionSurvey("200,100", "250,300"));
    const Ref<SvyDatasetHelper> dataset = Dataset(folder.Path(), "one.qj", TYPE_SURVEY);
    const Ref<IEnvelope> bounds = dataset->Bounds();
    ASSERT_TRUE(bounds);
    EXPECT_EQ((std::vector<Double>{bounds->XMin(), bounds->YMin(), bounds->XMax(), bounds->YMax()}),
              (std::vector<Double>{100, 200, 300, 250}));
    EXPECT_TRUE(dataset->Bounds().Is(bounds));
}

// The extent starts from the first shape: coordinates of any size give their true extent.
TEST_F(FetchTest, BoundsHoldsCoordinatesBeyondTenMillion) {
    struct Case {
        const char* first;
        const char* second;
        std::vector<Double> extent;
    };
    const Case cases[] = {
        {"20000000,30000000", "20000100,30000200", {30000000, 20000000, 30000200, 20000100}},
        {"-20000000,-30000000", "-20000100,-30000200", {-30000200, -20000100, -30000000, -20000000}},
    };
    for (const Case& test : cases) {
        ScratchFolder folder;
        folder.Write("far.qj", OneSectionSurvey(test.first, test.second));
        const Ref<IEnvelope> bounds = Dataset(folder.Path(), "far.qj", TYPE_SURVEY)->Bounds();
        ASSERT_TRUE(bounds);
        EXPECT_EQ((std::vector<Double>{bounds->XMin(), bounds->YMin(), bounds->XMax(), bounds->YMax()}), test.extent);
    }
}

TEST_F(FetchTest, ADatasetWithoutShapesHasAnEmptyExtent) {
    const Ref<IEnvelope> bounds = Dataset(TESSALINE_TEST_DATA "/datasource", "bare.qj", TYPE_SURVEY)->Bounds();
    ASSERT_TRUE(bounds);
    EXPECT_TRUE(bounds->IsEmpty());
}

}  // namespace
}  // namespace tesl
