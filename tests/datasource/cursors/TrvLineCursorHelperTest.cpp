/*
 * Checks the cursor that shows a whole traverse or baseline as one record: its header as the row,
 * its points as one polyline. Most tests call Started, which sets the field map and initialises
 * the cursor, and then read through QueryValues, QueryShape or FetchRest. NextRecord raises an
 * error at the end, which the tests catch with NextRecordError. Errors in the other members go to
 * the dialog instead, so an empty Dialog() at the end of a test means that nothing was reported on
 * the way.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <tessaline/datasource/cursors/TrvLineCursorHelper.h>
#include <tessaline/platform/automation/DateParts.h>
#include <tessaline/platform/geometry/Envelope.h>
#include <tessaline/platform/geometry/Point.h>
#include <tessaline/platform/geometry/Polyline.h>
#include "tests/datasource/cursors/TraverseCursorFixture.h"
#include "tests/datasource/cursors/TraverseFakes.h"

namespace tesl {
namespace {

using fakes::TraversePointAt;

class TrvLineCursorHelperTest : public TraverseCursorFixture {
protected:
    // The field map goes in before Initialize and wants every field of the list. Rows must be
    // created with the same fields, since the map goes by position.
    Ref<TrvLineCursorHelper> Started(const Ref<ITraverse>& traverse, const Ref<IFields>& fields) {
        Ref<TrvLineCursorHelper> cursor = TrvLineCursorHelper::Create();
        cursor->put_FieldMap(WantEvery(fields));
        cursor->Initialize(traverse, 0);
        return cursor;
    }
};

TEST_F(TrvLineCursorHelperTest, ATraverseOrBaselineIsOneRecordWithItsHeaderValues) {
    struct Case {
        const char* name;
        Ref<ITraverse> traverse;
        std::vector<Text> row;
    };
    // The first two entries stay "-", the sign of a value never written: the object id is what
    // QueryValues returns and the shape comes from QueryShape. The files also differ in accuracy,
    // which is Null for the traverse and 0.05 for the baseline.
    const Case cases[] = {
        {"traverse",
         OpenExampleTraverse(),
         {"-", "-", "\"" + examples + "/AMT2107.83\"", "\"2021-107 AMITE RIVER LEVEE REACH 3 CONTROL\"", "\"NAD83\"",
          "\"FB 388 PAGES 2-9\"", "\"\"", "\"1702\"", "\"Feet\"", "\"\"",
          "\"AMITE RIVER REACH 3 BASELINE CONTROL TRAVERSE\"", "2021-04-09 00:00:00", "Null", "\"\"", "\"\""}},
        // A baseline's file name is the one the file gives itself.
        {"baseline",
         OpenExampleBaseline(),
         {"-", "-", "\"AMT2107.BL\"", "\"2021-107\"", "\"NAD83\"", "\"FB 388\"", "\"2\"", "\"1702\"",
          "\"US SURVEY FEET\"", "\"1986\"", "\"AMITE RIVER LEVEE REACH 3 CONSTRUCTION BASELINE\"",
          "2021-04-12 00:00:00", "0.05", "\"\"", "\"\""}},
    };
    const Ref<Fields> fields = TraverseLineFields();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Fetched fetched = FetchRest(*Started(c.traverse, fields), fields);
        ASSERT_EQ(fetched.oids, (std::vector<Long>{0}));
        EXPECT_EQ(Shown(*fetched.rows[0]), c.row);
    }
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(TrvLineCursorHelperTest, TheShapeIsAStationedPolylineThroughEveryPointWithoutZ) {
    for (const Ref<ITraverse>& traverse : {OpenExampleTraverse(), OpenExampleBaseline()}) {
        Ref<TrvLineCursorHelper> cursor = Started(traverse, TraverseLineFields());
        Ref<Polyline> shape = Polyline::Create();
        cursor->QueryShape(shape);
        // The shape is Z aware although no vertex gets a height; each Z reads as NaN below, while
        // M carries the station.
        EXPECT_TRUE(shape->ZAware());
        EXPECT_TRUE(shape->MAware());
        Ref<ITraversePointIterator> points = traverse->TraversePoints();
        ASSERT_EQ(shape->PointCount(), points->Size());
        for (Long i = 0; i < shape->PointCount(); ++i) {
            SCOPED_TRACE(i);
            Ref<IPoint> vertex = shape->Point(i);
            Ref<ITraversePoint> point = points->GetNext();
            EXPECT_EQ(vertex->X(), point->Easting());
            EXPECT_EQ(vertex->Y(), point->Northing());
            EXPECT_EQ(vertex->M(), point->Station());
            EXPECT_TRUE(std::isnan(vertex->Z()));
        }
    }
    // The example traverse's last point, as the file gives it.
    Ref<Polyline> shape = Polyline::Create();
    Started(OpenExampleTraverse(), TraverseLineFields())->QueryShape(shape);
    ASSERT_EQ(shape->PointCount(), 6);
    EXPECT_EQ(shape->Point(5)->X(), 3433040.77);
    EXPECT_EQ(shape->Point(5)->Y(), 667402.19);
    EXPECT_EQ(shape->Point(5)->M(), 2238.77);
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(TrvLineCursorHelperTest, OneNextRecordFinishesItAndEveryFurtherOneSignalsTheEnd) {
    Ref<TrvLineCursorHelper> cursor = Started(OpenExampleTraverse(), TraverseLineFields());
    EXPECT_FALSE(cursor->IsFinished());
    // With a single record the first call already raises the error and finishes the cursor; the
    // two after it must raise the same one and change nothing.
    for (int i = 0; i < 3; ++i) {
        const ComError error = NextRecordError(*cursor);
        EXPECT_EQ(error.Number(), -200010);
        EXPECT_EQ(error.Source(), "TrvLineCursorHelper");
        EXPECT_STREQ(error.what(), "No next record");
        EXPECT_TRUE(cursor->IsFinished());
    }
}

TEST_F(TrvLineCursorHelperTest, AnyObjectIdStandsOnTheOneRecord) {
    Ref<TrvLineCursorHelper> cursor = Started(OpenExampleTraverse(), MakeFields({{"OBJECTID", FieldTypeOID}}));
    for (const Variant& id : {Variant(Long{5}), Variant(Long{-3}), Variant(2.5), Variant(Long{0})}) {
        // The cursor is moved past its record first, so that put_OID has to bring it back. The
        // record's own id is 0, yet 5, -3 and 2.5 are accepted too and lead to it.
        NextRecordError(*cursor);
        ASSERT_TRUE(cursor->IsFinished());
        cursor->put_OID(id);
        EXPECT_FALSE(cursor->IsFinished());
        EXPECT_EQ(OidNow(*cursor), 0);
    }
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(TrvLineCursorHelperTest, TheEnvelopeNeverFiltersTheRecordNorChangesTheHostsEnvelope) {
    Ref<Envelope> nowhere = Envelope::Create();
    // The box from (0, 0) to (1, 1) is far from the example's points, which lie around x 3433000
    // and y 667000, so a cursor that filtered would return no record.
    nowhere->PutCoords(0, 0, 1, 1);
    Ref<TrvLineCursorHelper> cursor = Started(OpenExampleTraverse(), TraverseLineFields());
    cursor->putref_QueryEnvelope(nowhere);
    EXPECT_EQ(FetchRest(*cursor, TraverseLineFields()).oids, (std::vector<Long>{0}));
    EXPECT_EQ(nowhere->XMax(), 1.0);
    EXPECT_TRUE(nowhere->SpatialReference().IsNothing());

    // Its errors are reported under the member's own name.
    cursor->putref_QueryEnvelope(Variant(Long{3}));
    EXPECT_EQ(Dialog(), (std::vector<Text>{Reported("QueryEnvelope", "TrvLineCursorHelper", "13", "Type mismatch")}));
}

TEST_F(TrvLineCursorHelperTest, ATraverseWithoutPointsHasNoRecord) {
    Ref<TrvLineCursorHelper> cursor = Started(OpenTraverseData("header-only.27"), TraverseLineFields());
    EXPECT_TRUE(cursor->IsFinished());
    Ref<RowBuffer> row = RowBuffer::Create(TraverseLineFields());
    // -1 is the id for no record, and the row must come back with all fifteen fields unwritten.
    EXPECT_EQ(cursor->QueryValues(row), -1);
    EXPECT_EQ(Shown(*row), std::vector<Text>(15, "-"));
    Ref<Polyline> shape = Polyline::Create();
    cursor->QueryShape(shape);
    EXPECT_TRUE(shape->IsEmpty());
    EXPECT_STREQ(NextRecordError(*cursor).what(), "No next record");
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(TrvLineCursorHelperTest, ACursorNeverInitialisedIsFinishedAndWritesNothing) {
    Ref<TrvLineCursorHelper> cursor = TrvLineCursorHelper::Create();
    cursor->put_FieldMap(WantEvery(TraverseLineFields()));
    EXPECT_TRUE(cursor->IsFinished());
    // Asking for the record changes nothing: there is none.
    cursor->put_OID(Variant(Long{0}));
    EXPECT_TRUE(cursor->IsFinished());

    Ref<RowBuffer> row = RowBuffer::Create(TraverseLineFields());
    EXPECT_EQ(cursor->QueryValues(row), -1);
    EXPECT_EQ(Shown(*row), std::vector<Text>(15, "-"));
    Ref<Polyline> shape = Polyline::Create();
    cursor->QueryShape(shape);
    EXPECT_TRUE(shape->IsEmpty());
    // The end is signalled just as after a real walk. The point cursor differs here: without
    // Initialize its NextRecord raises error 91.
    const ComError error = NextRecordError(*cursor);
    EXPECT_EQ(error.Number(), -200010);
    EXPECT_STREQ(error.what(), "No next record");
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(TrvLineCursorHelperTest, AnUnknownFieldNameIsReportedAndEndsTheRow) {
    // Bogus stands between two known fields to show where the row ends: Title before it is
    // written, JobNumber after it is not. The call still returns id 0, so the returned id alone
    // does not tell that the row is incomplete.
    const Ref<Fields> fields =
        MakeFields({{"Title", FieldTypeString}, {"Bogus", FieldTypeString}, {"JobNumber", FieldTypeString}});
    Ref<TrvLineCursorHelper> cursor = Started(OpenExampleTraverse(), fields);
    Ref<RowBuffer> row = RowBuffer::Create(fields);
    EXPECT_EQ(cursor->QueryValues(row), 0);
    EXPECT_EQ(Shown(*row), (std::vector<Text>{"\"AMITE RIVER REACH 3 BASELINE CONTROL TRAVERSE\"", "-", "-"}));
    EXPECT_EQ(Dialog(), (std::vector<Text>{Reported("IPlugInCursorHelper_QueryValues", "TrvLineCursorHelper",
                                                    "-200010", "Unrecognized Field Name : Bogus")}));

    // A field that is not wanted is not looked up.
    FreshServices();
    // The -1 marks Bogus as not wanted, so the cursor passes it by and goes on to JobNumber.
    cursor->put_FieldMap(FieldMap({0, -1, 0}));
    row = RowBuffer::Create(fields);
    EXPECT_EQ(cursor->QueryValues(row), 0);
    EXPECT_EQ(Shown(row->Value(2)), "\"2021-107 AMITE RIVER LEVEE REACH 3 CONTROL\"");
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(TrvLineCursorHelperTest, AFieldMapNotOfLongsIsReportedUnderTheMembersName) {
    Ref<TrvLineCursorHelper> cursor = TrvLineCursorHelper::Create();
    // The array is based at 0 as required; its element type, Double, is what gets refused, even
    // though 0.0 would convert to a Long.
    cursor->put_FieldMap(VariantArray(vbDouble, 0, {Variant(0.0)}));
    const Text expected = Reported("FieldMap", "TrvLineCursorHelper", "-200010",
                                   "Unexepected situation: FieldMap received not an array of longs");
    EXPECT_EQ(Dialog(), (std::vector<Text>{expected}));
}

TEST_F(TrvLineCursorHelperTest, NoValueMarkersInTheHeaderAreWrittenNull) {
    struct Case {
        const char* name;
        Date date;
        Double accuracy;
        std::vector<Text> written;
    };
    // Only the exact markers become Null: a date one day off and an accuracy of 0 are values like
    // others and are written.
    const Case cases[] = {
        {"both markers", UndefinedDate, UndefinedValue, {"Null", "Null"}},
        {"both given", DateSerial(2021, 4, 9), 0.05, {"2021-04-09 00:00:00", "0.05"}},
        {"the day before the marker", DateSerial(2000, 12, 30), 0, {"2000-12-30 00:00:00", "0"}},
    };
    const Ref<Fields> fields = MakeFields({{"TravDate", FieldTypeDate}, {"HorizontalAccuracy", FieldTypeDouble}});
    // A field never written shows "-", so the Null of the first case proves that a Null was really
    // written.
    Ref<RowBuffer> row = RowBuffer::Create(fields);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One point is enough, but needed: a traverse without points has no record, and
        // QueryValues would return -1.
        Ref<fakes::Traverse> traverse = fakes::TraverseThrough({TraversePointAt(1, 2)});
        traverse->traverseDate = c.date;
        traverse->horizontalAccuracy = c.accuracy;
        // The host's row buffer is reused: nothing of the previous row may stay.
        EXPECT_EQ(Started(traverse, fields)->QueryValues(row), 0);
        EXPECT_EQ(Shown(*row), c.written);
    }
    EXPECT_TRUE(Dialog().empty());
}

}  // namespace
}  // namespace tesl
