#include <tessaline/datasource/SvyDatasetHelper.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/files/ReadAllText.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/geometry/Envelope.h>
#include <tessaline/platform/geometry/Point.h>
#include <tessaline/platform/geometry/Polygon.h>
#include <tessaline/platform/geometry/Polyline.h>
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

// The example survey with one comma-separated field of the line replaced by the value.
Text ExampleWithField(std::size_t line, std::size_t field, const Text& value) {
    std::ifstream in(ExamplesFolder() + "/AMT2107.qj", std::ios::binary);
    Text text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::size_t start = 0;
    for (std::size_t i = 1; i < line; ++i) start = text.find("\r\n", start) + 2;
    for (std::size_t i = 0; i < field; ++i) start = text.find(',', start) + 1;
    return text.replace(start, text.find(',', start) - start, value);
}

std::vector<Double> Corners(const Ref<IEnvelope>& envelope) {
    return {envelope->XMin(), envelope->YMin(), envelope->XMax(), envelope->YMax()};
}

// A data line whose coordinate no survey reaches is left out, so no shape of any class takes
// the value and the extent is the example's own.
TEST_F(FetchTest, BoundsLeaveOutADataLineWithACoordinateOutOfRange) {
    const Ref<IEnvelope> example = Dataset(ExamplesFolder(), "AMT2107.qj", TYPE_SURVEY)->Bounds();
    ASSERT_TRUE(example);
    struct Edit {
        const char* name;
        std::size_t line;
        std::size_t field;  // 1 northing, 2 easting
    };
    const Edit edits[] = {
        {"cross-section point 105's easting", 82, 2},
        {"profile point 202's northing", 134, 1},
        {"misc shot 302's northing", 146, 1},
        {"area corner 402's easting", 168, 2},
    };
    for (const Edit& edit : edits) {
        for (const Text value : {"1e308", "-1e308"}) {
            SCOPED_TRACE(Text(edit.name) + " " + value);
            ScratchFolder folder;
            folder.Write("AMT2107.qj", ExampleWithField(edit.line, edit.field, value));
            const Ref<IEnvelope> bounds = Dataset(folder.Path(), "AMT2107.qj", TYPE_SURVEY)->Bounds();
            ASSERT_TRUE(bounds);
            EXPECT_EQ(Corners(bounds), Corners(example));
        }
    }
}

TEST_F(FetchTest, ADatasetWithoutShapesHasAnEmptyExtent) {
    const Ref<IEnvelope> bounds = Dataset(TESSALINE_TEST_DATA "/datasource", "bare.qj", TYPE_SURVEY)->Bounds();
    ASSERT_TRUE(bounds);
    EXPECT_TRUE(bounds->IsEmpty());
}

// A shape of the kind the class's records are drawn in.
Ref<IGeometry> ShapeFor(const Text& className) {
    if (className.ends_with(" Areas")) return Polygon::Create();
    if (className.ends_with(" CrossSections") || className.ends_with(" Profiles")) return Polyline::Create();
    return Point::Create();
}

// The example survey's extent holds every shape of every class.
TEST_F(FetchTest, BoundsCoversEveryClassOfTheExampleSurvey) {
    const Ref<SvyDatasetHelper> dataset = Dataset(ExamplesFolder(), "AMT2107.qj", TYPE_SURVEY);
    const Ref<IEnvelope> bounds = dataset->Bounds();
    ASSERT_TRUE(bounds);
    ASSERT_FALSE(bounds->IsEmpty());
    for (Long index = 0; index < dataset->ClassCount(); ++index) {
        SCOPED_TRACE(dataset->ClassName(index));
        const Ref<IPlugInCursorHelper> cursor = dataset->FetchAll(index, "", WantEvery(dataset->Fields(index)));
        ASSERT_TRUE(cursor);
        const Ref<IGeometry> shape = ShapeFor(dataset->ClassName(index));
        for (bool more = !cursor->IsFinished(); more; more = !cursor->IsFinished()) {
            cursor->QueryShape(shape);
            if (!shape->IsEmpty()) {
                const Ref<IEnvelope> extent = shape->Extent();
                EXPECT_GE(extent->XMin(), bounds->XMin());
                EXPECT_GE(extent->YMin(), bounds->YMin());
                EXPECT_LE(extent->XMax(), bounds->XMax());
                EXPECT_LE(extent->YMax(), bounds->YMax());
            }
            try {
                cursor->NextRecord();
            } catch (const ComError&) {
            }
        }
    }
}

// Every class of every example survey and traverse fetches its rows, all of them within the
// dataset's extent.
TEST_F(FetchTest, EveryClassOfEveryExampleFetchesItsRows) {
    const std::pair<const char*, SurveyTypeCode> examples[] = {
        {"AMT2107.qj", TYPE_SURVEY},  {"sample.830", TYPE_SURVEY},          {"sample.pro", TYPE_SURVEY},
        {"AMT2107.83", TYPE_SURVEY_TRAVERSE}, {"AMT2107.bl", TYPE_SURVEY_TRAVERSE},
    };
    for (const auto& [file, type] : examples) {
        const Ref<SvyDatasetHelper> dataset = Dataset(ExamplesFolder(), file, type);
        for (Long index = 0; index < dataset->ClassCount(); ++index) {
            SCOPED_TRACE(dataset->ClassName(index));
            const Ref<IFields> fields = dataset->Fields(index);
            const Ref<IPlugInCursorHelper> cursor = dataset->FetchAll(index, "", WantEvery(fields));
            ASSERT_TRUE(cursor);
            EXPECT_FALSE(FetchRest(*cursor, fields).oids.empty());
        }
        const Ref<IEnvelope> bounds = dataset->Bounds();
        ASSERT_TRUE(bounds);
        EXPECT_FALSE(bounds->IsEmpty()) << file;
    }
    EXPECT_TRUE(services->MessageBoxes().empty());
}

// A traverse is read only on demand: a fetch that comes first still finds its rows, and one of a
// file that cannot be read gives a cursor that was never initialised.
TEST_F(FetchTest, ATraverseFetchedFirstShowsItsRows) {
    const Ref<SvyDatasetHelper> dataset = Dataset(ExamplesFolder(), "AMT2107.83", TYPE_SURVEY_TRAVERSE);
    const Ref<IPlugInCursorHelper> points = dataset->FetchAll(1, "", FieldMap({}));
    ASSERT_TRUE(points);
    EXPECT_FALSE(points->IsFinished());

    const Ref<SvyDatasetHelper> missing = Dataset(ExamplesFolder(), "missing.83", TYPE_SURVEY_TRAVERSE);
    const Ref<IPlugInCursorHelper> none = missing->FetchAll(1, "", FieldMap({}));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->IsFinished());
}

// Where line 43 of the text starts: the example traverse's fifth point's station line.
std::size_t StartOfTraverseLine43(const Text& text) {
    std::size_t start = 0;
    for (int line = 1; line < 43; ++line) start = text.find("\r\n", start) + 2;
    return start;
}

// The example traverse with one field of line 43 written as given, right-aligned in the field.
Text ExampleTraverseWithField(std::size_t column, std::size_t width, const Text& written) {
    Text text = ReadAllText(ExamplesFolder() + "/AMT2107.83");
    text.replace(StartOfTraverseLine43(text) + column - 1, width, Text(width - written.size(), ' ') + written);
    return text;
}

// Line 43 of the text, without its blanks around it.
Text TraverseLine43(const Text& text) {
    const std::size_t start = StartOfTraverseLine43(text);
    return Text(TrimBlanks(text.substr(start, text.find("\r\n", start) - start)));
}

// A traverse point whose northing or easting did not parse, or is beyond any survey's, stands
// nowhere: it stays a row with its station, but the line, its own shape and the extent pass it by.
TEST_F(FetchTest, ATraversePointWithAnUnreadCoordinateIsLeftOutOfTheShapesAndTheExtent) {
    struct Case {
        const char* coordinate;
        std::size_t column;
        std::size_t width;
        Text written;
        // What the log says of it; a value beyond any survey's is followed by its line.
        Text logged;
        bool namesLine;
    };
    const Text invalid = "Invalid Numeric Value : ";
    const Case cases[] = {
        {"northing", 100, 15, "abc", invalid + Text(12, ' ') + "abc", false},
        {"easting", 116, 16, "abc", invalid + Text(13, ' ') + "abc", false},
        {"northing 1e308", 100, 15, "1e308", "Out of Range Northing Value 1e308 in ", true},
        {"easting -1e308", 116, 16, "-1e308", "Out of Range Easting Value -1e308 in ", true},
    };
    // The line's vertices as (easting, northing, station): the example's points but the fifth.
    const std::vector<std::vector<Double>> vertices = {
        {3432771.93, 665180.44, 0},       {3432838.26, 665791.07, 614.26},  {3432851.37, 665860.12, 684.55},
        {3432936.51, 666412.85, 1243.83}, {3433040.77, 667402.19, 2238.77},
    };
    std::vector<Text> logged;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.coordinate);
        ScratchFolder folder;
        const Text text = ExampleTraverseWithField(test.column, test.width, test.written);
        const Text path = folder.Write("AMT2107.83", text);
        const Ref<SvyDatasetHelper> dataset = Dataset(folder.Path(), "AMT2107.83", TYPE_SURVEY_TRAVERSE);

        const Ref<IEnvelope> bounds = dataset->Bounds();
        ASSERT_TRUE(bounds);
        EXPECT_EQ((std::vector<Double>{bounds->XMin(), bounds->YMin(), bounds->XMax(), bounds->YMax()}),
                  (std::vector<Double>{3432771.93, 665180.44, 3433040.77, 667402.19}));

        const Ref<IPlugInCursorHelper> line = dataset->FetchAll(0, "", WantEvery(dataset->Fields(0)));
        ASSERT_TRUE(line);
        const Ref<Polyline> drawn = Polyline::Create();
        line->QueryShape(drawn);
        std::vector<std::vector<Double>> drawnVertices;
        for (Long i = 0; i < drawn->PointCount(); ++i) {
            const Ref<IPoint> vertex = drawn->Point(i);
            drawnVertices.push_back({vertex->X(), vertex->Y(), vertex->M()});
        }
        EXPECT_EQ(drawnVertices, vertices);

        // The point is still the fifth row, with its station; its shape alone is empty, so an
        // envelope search passes it by, even over a box that holds the marker's place.
        const Ref<IFields> fields = dataset->Fields(1);
        const Ref<IPlugInCursorHelper> points = dataset->FetchAll(1, "", WantEvery(fields));
        ASSERT_TRUE(points);
        std::vector<bool> empty;
        const Ref<Point> shape = Point::Create();
        for (bool more = !points->IsFinished(); more; more = !points->IsFinished()) {
            points->QueryShape(shape);
            empty.push_back(shape->IsEmpty());
            if (empty.size() == 5) {
                const Ref<RowBuffer> row = RowBuffer::Create(fields);
                EXPECT_EQ(points->QueryValues(row), 4);
                EXPECT_EQ(Shown(row->Value(fields->FindField("Station"))), "1845.41");
            }
            NextRecordError(*points);
        }
        EXPECT_EQ(empty, (std::vector<bool>{false, false, false, false, true, false}));
        const Ref<IPlugInCursorHelper> within =
            dataset->FetchByEnvelope(1, EnvelopeOf(-1, -1, 3434000, 668000), false, "", WantEvery(fields));
        ASSERT_TRUE(within);
        EXPECT_EQ(FetchRest(*within, fields).oids, (std::vector<Long>{0, 1, 2, 3, 5}));

        // The log keeps every file's entries, each under its file.
        const Text where = test.namesLine ? TraverseLine43(text) : Text();
        logged.insert(logged.end(), {path, "  (Line : 43) " + test.logged + where});
        EXPECT_EQ(Logged(), logged);
    }
    EXPECT_TRUE(services->MessageBoxes().empty());
}

// The traverse line's vertices as (easting, northing, station).
std::vector<std::vector<Double>> TraverseLineVertices(SvyDatasetHelper& dataset) {
    const Ref<IPlugInCursorHelper> line = dataset.FetchAll(0, "", WantEvery(dataset.Fields(0)));
    if (!line) return {};
    const Ref<Polyline> drawn = Polyline::Create();
    line->QueryShape(drawn);
    std::vector<std::vector<Double>> vertices;
    for (Long i = 0; i < drawn->PointCount(); ++i) {
        const Ref<IPoint> vertex = drawn->Point(i);
        vertices.push_back({vertex->X(), vertex->Y(), vertex->M()});
    }
    return vertices;
}

// Whether each traverse point's shape is empty, in row order.
std::vector<bool> EmptyTraversePointShapes(SvyDatasetHelper& dataset) {
    const Ref<IPlugInCursorHelper> points = dataset.FetchAll(1, "", WantEvery(dataset.Fields(1)));
    std::vector<bool> empty;
    const Ref<Point> shape = Point::Create();
    for (bool more = points && !points->IsFinished(); more; more = !points->IsFinished()) {
        points->QueryShape(shape);
        empty.push_back(shape->IsEmpty());
        NextRecordError(*points);
    }
    return empty;
}

// A traverse report that ends after the first line of its fifth point's group: that point is a
// row without a position, never a vertex at 0,0, and the log says where the file ends.
TEST_F(FetchTest, ATraverseCutShortInsideAGroupLeavesThatPointOutOfTheShapesAndTheExtent) {
    const Text text = ReadAllText(ExamplesFolder() + "/AMT2107.83");
    std::size_t end = 0;
    for (int line = 0; line < 42; ++line) end = text.find("\r\n", end) + 2;
    ScratchFolder folder;
    const Text path = folder.Write("AMT2107.83", text.substr(0, end));
    const Ref<SvyDatasetHelper> dataset = Dataset(folder.Path(), "AMT2107.83", TYPE_SURVEY_TRAVERSE);

    const Ref<IEnvelope> bounds = dataset->Bounds();
    ASSERT_TRUE(bounds);
    EXPECT_EQ((std::vector<Double>{bounds->XMin(), bounds->YMin(), bounds->XMax(), bounds->YMax()}),
              (std::vector<Double>{3432771.93, 665180.44, 3432936.51, 666412.85}));
    const std::vector<std::vector<Double>> vertices = {
        {3432771.93, 665180.44, 0},
        {3432838.26, 665791.07, 614.26},
        {3432851.37, 665860.12, 684.55},
        {3432936.51, 666412.85, 1243.83},
    };
    EXPECT_EQ(TraverseLineVertices(*dataset), vertices);
    EXPECT_EQ(EmptyTraversePointShapes(*dataset), (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(Logged(),
              (std::vector<Text>{path, "  (Line : 42) Traverse point group cut short, the file ends after 1 of its 4 "
                                       "lines : (005)TRAV 3 PK NAIL IN ROAD"}));
    EXPECT_TRUE(services->MessageBoxes().empty());
}

}  // namespace
}  // namespace tesl
