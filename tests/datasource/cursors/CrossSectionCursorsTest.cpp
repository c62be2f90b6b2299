/*
 * Checks the cursors that turn the example survey's cross sections into line records and their
 * points into point records. Each test starts a cursor over the survey and compares its rows,
 * shapes and object ids with literal values or with a second walk over the same survey, made in
 * step with the cursor. The three sections have 13 points each, so section ids run from 0 to 2 and
 * point ids from 0 to 38, counted on across the sections. A cursor has to be read before it is
 * moved, and it must not be moved past its last record unless the error is expected.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <tessaline/core/model/ICrossSectionIterator.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/datasource/cursors/SvyCrossSectionCursorHelper.h>
#include <tessaline/datasource/cursors/SvyCrossSectionPointCursorHelper.h>
#include <tessaline/platform/geometry/Envelope.h>
#include <tessaline/platform/geometry/Point.h>
#include <tessaline/platform/geometry/Polyline.h>
#include "tests/datasource/cursors/CursorFixture.h"

namespace tesl {
namespace {

// The order counts: the expected rows list their values by position, so a field added or moved
// here needs the same change in every row that is compared.
Ref<Fields> SectionFields() {
    return MakeFields({{"OBJECTID", FieldTypeOID},
                       {"Shape", FieldTypeGeometry},
                       {"StartX", FieldTypeDouble},
                       {"StartY", FieldTypeDouble},
                       {"StopX", FieldTypeDouble},
                       {"StopY", FieldTypeDouble},
                       {"Station", FieldTypeDouble},
                       {"AltName", FieldTypeString},
                       {"RangeName", FieldTypeString},
                       {"Description", FieldTypeString},
                       {"FieldBook", FieldTypeString},
                       {"PageNumber", FieldTypeString},
                       {"SurveyDate", FieldTypeDate},
                       {"WaterSurfaceTime", FieldTypeDate},
                       {"WaterSurfaceElevation", FieldTypeDouble},
                       {"GridAzimuth", FieldTypeDouble},
                       {"GeodeticAzimuth", FieldTypeDouble},
                       {"BaselineX", FieldTypeDouble},
                       {"BaselineY", FieldTypeDouble},
                       {"Benchmark", FieldTypeString},
                       {"Gage", FieldTypeString}});
}

// Follows the same order as the expected row built in the point test. CrossSectionOID ties a point
// record to the object id of its section record.
Ref<Fields> SectionPointFields() {
    return MakeFields({{"OBJECTID", FieldTypeOID},
                       {"Shape", FieldTypeGeometry},
                       {"CrossSectionOID", FieldTypeInteger},
                       {"PointId", FieldTypeInteger},
                       {"PointTag", FieldTypeString},
                       {"Elevation", FieldTypeDouble},
                       {"RangeStartOffset", FieldTypeDouble},
                       {"LateralOffset", FieldTypeDouble},
                       {"BaselineOffset", FieldTypeDouble},
                       {"Code", FieldTypeString},
                       {"CodeDef", FieldTypeString},
                       {"VAdjustment", FieldTypeDouble}});
}

// Every point of every cross section of a survey, in the cursors' order.
std::vector<Ref<ISurveyPoint>> AllPoints(ISurvey& survey) {
    std::vector<Ref<ISurveyPoint>> points;
    Ref<ICrossSectionIterator> sections = survey.CrossSections();
    // GetNext gives no object at the end, which ends both loops. A point's place in the result is
    // therefore the object id the point cursor should give it.
    while (Ref<ICrossSection> section = sections->GetNext()) {
        Ref<ISurveyPointIterator> walk = section->Points();
        while (Ref<ISurveyPoint> point = walk->GetNext()) points.push_back(point);
    }
    return points;
}

// Holds the survey open for the whole test, so a cursor and the test's own walk read the same
// sections.
class CrossSectionCursorsTest : public CursorFixture {
protected:
    void SetUp() override {
        CursorFixture::SetUp();
        survey = OpenExample();
    }

    // Inside this fixture the name hides any other Started, so the tests pass only the fields and
    // always get the example's cross sections.
    template <class Cursor>
    Ref<Cursor> Started(const Ref<IFields>& fields) {
        Ref<Cursor> cursor = Cursor::Create();
        cursor->put_FieldMap(WantEvery(fields));
        // Asks the survey for a new iterator on each call, so two cursors in one test do not take
        // records from each other.
        cursor->Initialize(survey->CrossSections(), 0);
        return cursor;
    }

    Ref<ISurvey> survey;
};

TEST_F(CrossSectionCursorsTest, FetchAllGivesEverySectionWithItsFields) {
    const Ref<Fields> fields = SectionFields();
    // The cursor lives only for this statement; the fetched rows are buffers of their own and
    // outlast it.
    const Fetched fetched = FetchRest(*Started<SvyCrossSectionCursorHelper>(fields), fields);

    // Values are written as the file has them, not derived from one another: the second section
    // has StartX 3432630.42 but BaselineX 3432880.417, with one decimal more. A missing azimuth or
    // gage is Null, a missing description an empty text. Only the first section's SurveyDate falls
    // on midnight while its WaterSurfaceTime has a time of day.
    const std::vector<std::vector<Text>> expected = {
        {"-",
         "-",
         "3432568.75",
         "665450",
         "3433168.75",
         "665450",
         "251",
         "\"XS-1\"",
         "\"RANGE 1\"",
         "\"DOWNSTREAM OF PUMP STATION OUTFALL\"",
         "\"FB 388\"",
         "\"14\"",
         "2021-04-12 00:00:00",
         "2021-04-12 09:05:00",
         "4.12",
         "90",
         "Null",
         "3432818.75",
         "665450",
         "\"TBM 3\"",
         "\"07378810\""},
        {"-",
         "-",
         "3432630.42",
         "666050",
         "3433230.42",
         "666050",
         "854",
         "\"XS-2\"",
         "\"RANGE 2\"",
         "\"\"",
         "\"FB 388\"",
         "\"14\"",
         "2021-04-12 10:15:00",
         "2021-04-12 10:15:00",
         "4.16",
         "90",
         "Null",
         "3432880.417",
         "666050",
         "\"TBM 3\"",
         "Null"},
        {"-",
         "-",
         "3432710",
         "666700",
         "3433310",
         "666700",
         "1509",
         "\"XS-3\"",
         "\"RANGE 3\"",
         "\"\"",
         "\"FB 388\"",
         "\"14\"",
         "2021-04-12 11:05:00",
         "2021-04-12 11:05:00",
         "4.18",
         "90",
         "Null",
         "3432960",
         "666700",
         "\"TBM 3\"",
         "Null"},
    };
    // Stops the test on a wrong count, as the loop below indexes the fetched rows.
    ASSERT_EQ(fetched.oids, (std::vector<Long>{0, 1, 2}));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Shown(*fetched.rows[i]), expected[i]);
    }
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(CrossSectionCursorsTest, ASectionsShapeIsAZAndMAwarePolylineOfItsPointsWithTheirStations) {
    Ref<SvyCrossSectionCursorHelper> cursor = Started<SvyCrossSectionCursorHelper>(SectionFields());
    // A walk of the test's own, advanced once for each record, to compare the cursor's shapes with
    // the model.
    Ref<ICrossSectionIterator> sections = survey->CrossSections();
    for (Long oid = 0; oid < 3; ++oid) {
        SCOPED_TRACE(oid);
        Ref<Polyline> shape = Polyline::Create();
        cursor->QueryShape(shape);
        // The new polyline was not made Z- or M-aware by the test, so QueryShape must have
        // switched both on.
        EXPECT_TRUE(shape->ZAware());
        EXPECT_TRUE(shape->MAware());
        Ref<ISurveyPointIterator> points = sections->GetNext()->Points();
        // Must hold before the loop, which takes one model point for every vertex.
        ASSERT_EQ(shape->PointCount(), points->Size());
        for (Long i = 0; i < shape->PointCount(); ++i) {
            Ref<IPoint> vertex = shape->Point(i);
            Ref<ISurveyPoint> point = points->GetNext();
            // Compared for exact equality: the coordinates have to arrive without rounding or
            // projection, in the order of the points.
            EXPECT_EQ(vertex->X(), point->X());
            EXPECT_EQ(vertex->Y(), point->Y());
            EXPECT_EQ(vertex->Z(), point->Z());
            // The measure of a vertex is the station of its point, not a length worked out along
            // the line.
            EXPECT_EQ(vertex->M(), point->Station());
        }
        // The third section is the last, and moving on from it would raise an error.
        if (oid < 2) cursor->NextRecord();
    }
    // The first section's first vertex, as the file gives it.
    cursor->put_OID(Variant(Long{0}));
    Ref<Polyline> shape = Polyline::Create();
    // The cursor stood on section 2, so setting object id 0 had to go back to the start. The
    // literals below catch a mistake that the model and the cursor would share. The first vertex
    // has X 3432569.05 while the section's StartX is 3432568.75, so the line is drawn from the
    // surveyed points and not from the start and stop fields.
    cursor->QueryShape(shape);
    EXPECT_EQ(shape->Point(0)->X(), 3432569.05);
    EXPECT_EQ(shape->Point(0)->Y(), 665450.22);
    EXPECT_EQ(shape->Point(0)->Z(), 11.98);
}

TEST_F(CrossSectionCursorsTest, FetchAllGivesEveryPointWithItsSectionsObjectId) {
    const Ref<Fields> fields = SectionPointFields();
    Ref<SvyCrossSectionPointCursorHelper> cursor = Started<SvyCrossSectionPointCursorHelper>(fields);
    const std::vector<Ref<ISurveyPoint>> points = AllPoints(*survey);
    // The loop below indexes this list up to 38, so a shorter one must stop the test.
    ASSERT_EQ(points.size(), 39u);

    for (Long oid = 0; oid < 39; ++oid) {
        SCOPED_TRACE(oid);
        ISurveyPoint& point = *points[oid];
        Ref<RowBuffer> row = RowBuffer::Create(fields);
        EXPECT_EQ(cursor->QueryValues(row), oid);
        // Built from the model's getters, in the order of SectionPointFields. Whole numbers are
        // shown with a leading hash sign. The section id is the integer quotient by 13: points 0
        // to 12 give 0, point 13 gives 1 and point 38 gives 2. The adjustment is expected as a
        // plain 0.
        const std::vector<Text> expected = {"-",
                                            "-",
                                            "#" + FormatLong(oid / 13),
                                            "#" + FormatLong(point.Id()),
                                            "\"" + point.PointTag() + "\"",
                                            FormatNumber(point.Z()),
                                            FormatNumber(point.Station()),
                                            FormatNumber(point.LateralOffset()),
                                            FormatNumber(point.BaselineOffset()),
                                            "\"" + point.Code() + "\"",
                                            "\"" + point.CodeDescription() + "\"",
                                            "0"};
        EXPECT_EQ(Shown(*row), expected);
        // The ids in the file run from 101 without gaps, so this pins the order of the walk
        // independently of the model's own iteration.
        EXPECT_EQ(point.Id(), 101 + oid);

        Ref<Point> shape = Point::Create();
        cursor->QueryShape(shape);
        // Unlike the shapes of benchmarks and gages, a section point carries both its height and
        // its station.
        EXPECT_TRUE(shape->ZAware());
        EXPECT_TRUE(shape->MAware());
        EXPECT_EQ(shape->X(), point.X());
        EXPECT_EQ(shape->Y(), point.Y());
        EXPECT_EQ(shape->Z(), point.Z());
        EXPECT_EQ(shape->M(), point.Station());
        if (oid < 38) cursor->NextRecord();
    }
    // The cursor stands on point 38 now. One step more raises an error, and afterwards the cursor
    // is finished.
    EXPECT_THROW(cursor->NextRecord(), ComError);
    EXPECT_TRUE(cursor->IsFinished());
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(CrossSectionCursorsTest, FetchByIdStandsOnThatRecord) {
    // One field from each cursor's table: each cursor fills its own and leaves the other
    // unwritten, shown as a dash.
    const Ref<Fields> fields = MakeFields({{"AltName", FieldTypeString}, {"PointId", FieldTypeInteger}});
    Ref<SvyCrossSectionCursorHelper> sections = Started<SvyCrossSectionCursorHelper>(fields);
    // Jumps forward from record 0 over record 1.
    sections->put_OID(Variant(Long{2}));
    Ref<RowBuffer> row = RowBuffer::Create(fields);
    EXPECT_EQ(sections->QueryValues(row), 2);
    EXPECT_EQ(Shown(*row), (std::vector<Text>{"\"XS-3\"", "-"}));

    Ref<SvyCrossSectionPointCursorHelper> points = Started<SvyCrossSectionPointCursorHelper>(fields);
    // Point 20 lies in the second section, at index 7 of its 13 points, so the jump has to cross a
    // section. Its file id is 101 + 20 = 121.
    points->put_OID(Variant(Long{20}));
    // A new buffer, so the name XS-3 from the first half cannot remain and hide that the point
    // cursor writes no AltName.
    row = RowBuffer::Create(fields);
    EXPECT_EQ(points->QueryValues(row), 20);
    EXPECT_EQ(Shown(*row), (std::vector<Text>{"-", "#121"}));
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(CrossSectionCursorsTest, FetchByEnvelopeAnswersTheFirstRecordThenThoseInTheEnvelope) {
    // Around the second section (X 3432630.58 to 3433230.44, Y 666049.57 to 666050.59).
    Ref<Envelope> second = Envelope::Create();
    second->PutCoords(3432600, 666000, 3433300, 666100);
    const Ref<Fields> fields = MakeFields({{"OBJECTID", FieldTypeOID}, {"PointId", FieldTypeInteger}});

    Ref<SvyCrossSectionCursorHelper> sections = Started<SvyCrossSectionCursorHelper>(fields);
    sections->putref_QueryEnvelope(second);
    // Record 0 comes although its section lies at about Y 665450, below the box: the envelope is
    // set once the cursor already stands there. The third section, at about Y 666700, is above the
    // box and is left out.
    EXPECT_EQ(FetchRest(*sections, fields).oids, (std::vector<Long>{0, 1}));

    Ref<SvyCrossSectionPointCursorHelper> points = Started<SvyCrossSectionPointCursorHelper>(fields);
    points->putref_QueryEnvelope(second);
    std::vector<Long> expected = {0};
    // Points 13 to 25 belong to the second section, so with the untested point 0 there are 14
    // records.
    for (Long oid = 13; oid < 26; ++oid) expected.push_back(oid);
    EXPECT_EQ(FetchRest(*points, fields).oids, expected);
    EXPECT_TRUE(Dialog().empty());
}

}  // namespace
}  // namespace tesl
