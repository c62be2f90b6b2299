/*
 * Checks the cursor that gives one record for each point of a traverse or baseline. Much here is
 * about position: NextRecord moves on, put_OID moves on or starts again from the first point, and
 * an envelope filters what NextRecord stops at. The example files supply real rows, while the
 * fakes supply chosen values and count GetNext calls, which shows how far a walk went.
 * NextRecord's errors reach the caller; those of put_OID, put_FieldMap and putref_QueryEnvelope
 * appear in message boxes, read with Boxes(), and not in the dialog.
 */
#include <gtest/gtest.h>

#include <limits>

#include <tessaline/core/parse/NoValue.h>
#include <tessaline/datasource/cursors/TrvPointCursorHelper.h>
#include <tessaline/platform/geometry/Envelope.h>
#include <tessaline/platform/geometry/Point.h>
#include "tests/datasource/cursors/TraverseCursorFixture.h"
#include "tests/datasource/cursors/TraverseFakes.h"

namespace tesl {
namespace {

using fakes::TraversePointAt;

// Five points along a line, 100 apart: (100, 10), (200, 10), ... (500, 10).
Ref<fakes::Traverse> FivePoints() {
    std::vector<Ref<ITraversePoint>> points;
    // Ids count from 0, so id 3 is the fourth point, at (400, 10). TraversePointAt also makes the
    // easting the station, which lets a test tell by station which point the cursor stands on.
    for (int i = 1; i <= 5; ++i) points.push_back(TraversePointAt(100.0 * i, 10));
    return fakes::TraverseThrough(points);
}

// A number as the row shows it, Null for the marker.
Text ShownNumber(Double value) { return value == UndefinedValue ? "Null" : FormatNumber(value); }

// The row a point gives, field for field as TraversePointFields() lists them.
std::vector<Text> RowOf(ITraversePoint& point) {
    // The id and the shape are not part of the written row, so they stay "-". The last entry is
    // TraverseOID, an Integer that is 0 for every point here.
    return {"-",
            "-",
            "\"" + point.StationName() + "\"",
            "\"" + point.AltName() + "\"",
            ShownNumber(point.Station()),
            ShownNumber(point.Latitude()),
            ShownNumber(point.Longitude()),
            ShownNumber(point.BackGeodeticAzimuth()),
            ShownNumber(point.ForwardGeodeticAzimuth()),
            ShownNumber(point.MeasuredDistance()),
            ShownNumber(point.AdjustedDistance()),
            ShownNumber(point.MeasuredAngle()),
            ShownNumber(point.AdjustedAngle()),
            ShownNumber(point.ScaleFactor()),
            ShownNumber(point.Convergence()),
            ShownNumber(point.PlaneDistance()),
            ShownNumber(point.PlaneAzimuth()),
            "%0"};
}

class TrvPointCursorHelperTest : public TraverseCursorFixture {
protected:
    Ref<TrvPointCursorHelper> Started(const Ref<ITraverse>& traverse, const Ref<IFields>& fields) {
        Ref<TrvPointCursorHelper> cursor = TrvPointCursorHelper::Create();
        cursor->put_FieldMap(WantEvery(fields));
        cursor->Initialize(traverse, 0);
        return cursor;
    }

    Ref<TrvPointCursorHelper> Started(const Ref<ITraverse>& traverse) {
        return Started(traverse, MakeFields({{"OBJECTID", FieldTypeOID}}));
    }
};

TEST_F(TrvPointCursorHelperTest, EveryPointOfATraverseOrBaselineIsARecordInTheirOrder) {
    struct Case {
        const char* name;
        Ref<ITraverse> traverse;
        Long count;
    };
    // The third file has a station that cannot be read. Its point must still count as a record; if
    // it were skipped, the ids of the points after it would shift.
    const Case cases[] = {
        {"example traverse", OpenExampleTraverse(), 6},
        {"example baseline", OpenExampleBaseline(), 4},
        {"a traverse with an unreadable station", OpenTraverseData("stations.27"), 3},
    };
    const Ref<Fields> fields = TraversePointFields();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Fetched fetched = FetchRest(*Started(c.traverse, fields), fields);
        ASSERT_EQ(fetched.oids.size(), static_cast<std::size_t>(c.count));
        Ref<ITraversePointIterator> points = c.traverse->TraversePoints();
        for (Long oid = 0; oid < c.count; ++oid) {
            SCOPED_TRACE(oid);
            EXPECT_EQ(fetched.oids[oid], oid);
            EXPECT_EQ(Shown(*fetched.rows[oid]), RowOf(*points->GetNext()));
        }
    }
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(TrvPointCursorHelperTest, ATraversePointsValuesAsTheFileGivesThem) {
    Ref<TrvPointCursorHelper> cursor = Started(OpenExampleTraverse(), TraversePointFields());
    cursor->put_OID(Variant(Long{1}));
    Ref<RowBuffer> row = RowBuffer::Create(TraversePointFields());
    EXPECT_EQ(cursor->QueryValues(row), 1);
    const std::vector<Text> shown = Shown(*row);
    // The indexes follow TraversePointFields(): 2 is StatName, 3 AltName, 4 Station. The station
    // is there twice, as the text 6+14.26 and as the number 614.26.
    EXPECT_EQ(shown[2], "\"6+14.26\"");
    EXPECT_EQ(shown[3], "\"TRAV 1 IRON ROD\"");
    EXPECT_EQ(shown[4], "614.26");
    EXPECT_EQ(shown[17], "%0");
    EXPECT_EQ(row->Value(17).Type(), vbInteger);

    // An unreadable station is written Null, the other values of its point as read.
    cursor = Started(OpenTraverseData("stations.27"), TraversePointFields());
    cursor->put_OID(Variant(Long{1}));
    row = RowBuffer::Create(TraversePointFields());
    EXPECT_EQ(cursor->QueryValues(row), 1);
    EXPECT_EQ(Shown(row->Value(4)), "Null");
    // ScaleFactor has no value here and is Null, while BackGeoAzimuth at index 7 is a true 0 and
    // must not be taken for a missing value.
    EXPECT_EQ(Shown(row->Value(13)), "Null");
    EXPECT_EQ(Shown(row->Value(7)), "0");
}

TEST_F(TrvPointCursorHelperTest, APointsShapeIsItsEastingAndNorthingAlone) {
    Ref<ITraverse> traverse = OpenExampleTraverse();
    Ref<TrvPointCursorHelper> cursor = Started(traverse);
    Ref<ITraversePointIterator> points = traverse->TraversePoints();
    for (Long oid = 0; oid < 6; ++oid) {
        SCOPED_TRACE(oid);
        Ref<ITraversePoint> point = points->GetNext();
        Ref<Point> shape = Point::Create();
        cursor->QueryShape(shape);
        EXPECT_FALSE(shape->ZAware());
        EXPECT_FALSE(shape->MAware());
        EXPECT_EQ(shape->X(), point->Easting());
        EXPECT_EQ(shape->Y(), point->Northing());
        // Six points take five moves. The sixth move is made after the loop, where its error is
        // expected.
        if (oid < 5) cursor->NextRecord();
    }
    EXPECT_EQ(NextRecordError(*cursor).Source(), "TrvPointCursorHelper");
    Ref<Point> shape = Point::Create();
    // The shape is given coordinates first, so that it is empty afterwards only if QueryShape
    // emptied it. A host reusing its shape would otherwise keep the old point.
    shape->PutCoords(1, 2);
    cursor->QueryShape(shape);
    EXPECT_TRUE(shape->IsEmpty());
}

TEST_F(TrvPointCursorHelperTest, MarkersAreWrittenNullAndNeverLeaveThePreviousPointsValue) {
    Ref<fakes::TraversePoint> marked = TraversePointAt(2, 2);
    marked->station = marked->latitude = marked->longitude = marked->backAzimuth = marked->forwardAzimuth =
        marked->measuredDistance = marked->measuredAngle = marked->adjustedDistance = marked->adjustedAngle =
            marked->scaleFactor = marked->convergence = marked->planeDistance = marked->planeAzimuth = UndefinedValue;
    // This point comes first in the traverse and the marked one second, so a marker skipped
    // instead of written as Null would leave 30.5 or 0.9999 standing in the shared row.
    Ref<fakes::TraversePoint> given = TraversePointAt(1, 1);
    given->latitude = 30.5;
    given->scaleFactor = 0.9999;
    const Ref<Fields> fields = TraversePointFields();
    Ref<TrvPointCursorHelper> cursor = Started(fakes::TraverseThrough({given, marked}), fields);

    // The host reuses its row buffer.
    Ref<RowBuffer> row = RowBuffer::Create(fields);
    EXPECT_EQ(cursor->QueryValues(row), 0);
    EXPECT_EQ(Shown(*row), RowOf(*given));
    cursor->NextRecord();
    EXPECT_EQ(cursor->QueryValues(row), 1);
    std::vector<Text> expected = {"-", "-", "\"\"", "\"\""};
    // Thirteen numbers from Station to PlaneAzimuth, indexes 4 to 16. The two names have no marker
    // and are written as empty text.
    expected.insert(expected.end(), 13, "Null");
    expected.push_back("%0");
    EXPECT_EQ(Shown(*row), expected);
}

TEST_F(TrvPointCursorHelperTest, UnknownFieldNamesAreSkipped) {
    // The unknown name comes first, so StatName is written only if the cursor goes on after it.
    // The line cursor, by contrast, reports an unknown name and ends the row there.
    const Ref<Fields> fields = MakeFields({{"Bogus", FieldTypeString}, {"StatName", FieldTypeString}});
    Ref<TrvPointCursorHelper> cursor = Started(OpenExampleTraverse(), fields);
    Ref<RowBuffer> row = RowBuffer::Create(fields);
    EXPECT_EQ(cursor->QueryValues(row), 0);
    EXPECT_EQ(Shown(*row), (std::vector<Text>{"-", "\"0+00.00\""}));
    EXPECT_TRUE(Dialog().empty());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(TrvPointCursorHelperTest, SettingTheObjectIdMovesOnOrRestarts) {
    Ref<TrvPointCursorHelper> cursor = Started(FivePoints(), MakeFields({{"Station", FieldTypeDouble}}));
    // Returns the id together with the station, so a step also fails when the id is right but the
    // iterator stands on another point.
    auto stationNow = [&] {
        Ref<RowBuffer> row = RowBuffer::Create(MakeFields({{"Station", FieldTypeDouble}}));
        const Long oid = cursor->QueryValues(row);
        return std::make_pair(oid, Shown(row->Value(0)));
    };
    // Traced from the start at 0: 3 moves on to station 400, 3 again stays, 1 lies behind and
    // restarts the walk, 4.4 is taken as 4 and moves on, and 0 restarts once more.
    const struct {
        Variant id;
        Long oid;
        const char* station;
    } steps[] = {
        {Variant(Long{3}), 3, "400"}, {Variant(Long{3}), 3, "400"}, {Variant(Long{1}), 1, "200"},
        {Variant(4.4), 4, "500"},     {Variant(Long{0}), 0, "100"},
    };
    for (const auto& step : steps) {
        cursor->put_OID(step.id);
        EXPECT_EQ(stationNow(), std::make_pair(step.oid, Text(step.station)));
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(TrvPointCursorHelperTest, AnObjectIdPastTheLastPointLeavesTheCursorFinishedAtThatIdUnreported) {
    Ref<fakes::Traverse> traverse = FivePoints();
    Ref<TrvPointCursorHelper> cursor = Started(traverse);
    for (const Long id : {Long{9}, Long{5}, Long{12}, std::numeric_limits<Long>::max()}) {
        SCOPED_TRACE(id);
        *traverse->steps = 0;
        // At most six steps are allowed: five points and the GetNext that returns nothing. Without
        // that stop, the largest Long would mean counting all the way up to it.
        cursor->put_OID(Variant(id));
        EXPECT_TRUE(cursor->IsFinished());
        // The walk stops where the points do.
        EXPECT_LE(*traverse->steps, 6);
        // Standing at that id already: asking for it again changes nothing.
        cursor->put_OID(Variant(id));
        EXPECT_TRUE(cursor->IsFinished());
        // Back to a point: the walk starts again from the first.
        cursor->put_OID(Variant(Long{2}));
        EXPECT_EQ(OidNow(*cursor), 2);
        // Leaves the cursor past the end for the next pass: 5 then lies behind 9, while 12 and the
        // largest Long lie ahead. The last pass leaves it at the largest Long, as the overflow
        // check needs.
        cursor->put_OID(Variant(id));
    }
    // No object id lies past the largest: moving on is an overflow, not a wrap.
    EXPECT_EQ(NextRecordError(*cursor).Number(), 6);
    EXPECT_TRUE(cursor->IsFinished());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(TrvPointCursorHelperTest, ANegativeObjectIdIsReportedAndLeavesTheCursorFinishedAtItsOldId) {
    for (const Variant& id : {Variant(Long{-1}), Variant(Long{-2}), Variant(std::numeric_limits<Long>::min())}) {
        SCOPED_TRACE(id.AsLong());
        FreshServices();
        Ref<fakes::Traverse> traverse = FivePoints();
        Ref<TrvPointCursorHelper> cursor = Started(traverse);
        cursor->put_OID(Variant(Long{2}));
        *traverse->steps = 0;
        cursor->put_OID(id);
        // No point is fetched for a refused id, yet the cursor ends up finished and keeps 2 as its
        // id.
        EXPECT_EQ(*traverse->steps, 0);
        EXPECT_TRUE(cursor->IsFinished());
        EXPECT_EQ(Boxes(), (std::vector<Text>{Boxed("OID", "TrvPointCursorHelper", "-200010", "No next record")}));
        // Still at 2: asking for 2 changes nothing, asking for 3 stands on the fourth point.
        cursor->put_OID(Variant(Long{2}));
        // Asking for the id the cursor already holds does not move it, so a finished cursor stays
        // finished; a different id brings it back to a point.
        EXPECT_TRUE(cursor->IsFinished());
        cursor->put_OID(Variant(Long{3}));
        EXPECT_EQ(OidNow(*cursor), 3);
        cursor->NextRecord();
        EXPECT_EQ(OidNow(*cursor), 4);
    }
}

TEST_F(TrvPointCursorHelperTest, WithAnEnvelopeTheFirstPointIsHandedOverAndTheRestFiltered) {
    Ref<Envelope> second = Envelope::Create();
    // Only the second point, (200, 10) with id 1, lies within x 150 to 250 and y 0 to 20. The
    // first, at x 100, is outside, but the envelope takes effect only when the cursor moves.
    second->PutCoords(150, 0, 250, 20);
    Ref<TrvPointCursorHelper> cursor = Started(FivePoints());
    cursor->putref_QueryEnvelope(second);
    EXPECT_EQ(OidNow(*cursor), 0);
    cursor->NextRecord();
    EXPECT_EQ(OidNow(*cursor), 1);
    const ComError error = NextRecordError(*cursor);
    EXPECT_STREQ(error.what(), "No next record");
    EXPECT_TRUE(cursor->IsFinished());
    // Every point after the accepted one, and the end, were counted: the object id is 5.
    cursor->put_OID(Variant(Long{5}));
    EXPECT_TRUE(cursor->IsFinished());
    // 4 lies behind 5, so the walk restarts. The point at (500, 10) is outside the envelope and is
    // still reached: put_OID counts points and does not filter.
    cursor->put_OID(Variant(Long{4}));
    EXPECT_EQ(OidNow(*cursor), 4);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(TrvPointCursorHelperTest, ATraverseWithoutPointsIsFinishedAtOnce) {
    for (const Ref<ITraverse>& traverse :
         {OpenTraverseData("header-only.27"), Ref<ITraverse>(fakes::TraverseThrough({}))}) {
        Ref<TrvPointCursorHelper> cursor = Started(traverse, TraversePointFields());
        EXPECT_TRUE(cursor->IsFinished());
        EXPECT_EQ(cursor->QueryValues(RowBuffer::Create(TraversePointFields())), -1);
        for (int i = 0; i < 2; ++i) EXPECT_STREQ(NextRecordError(*cursor).what(), "No next record");
        cursor->put_OID(Variant(Long{3}));
        EXPECT_TRUE(cursor->IsFinished());
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(TrvPointCursorHelperTest, ACursorNeverInitialisedIsFinishedAndReportsInAMessageBox) {
    Ref<TrvPointCursorHelper> cursor = TrvPointCursorHelper::Create();
    cursor->put_FieldMap(FieldMap({0}));
    EXPECT_TRUE(cursor->IsFinished());
    Ref<RowBuffer> row = RowBuffer::Create(MakeFields({{"StatName", FieldTypeString}}));
    EXPECT_EQ(cursor->QueryValues(row), -1);
    EXPECT_EQ(Shown(row->Value(0)), "-");
    cursor->put_OID(Variant(Long{1}));
    // An array of Longs whose lower bound is 1: the element type is right, and the base is what
    // gets refused.
    cursor->put_FieldMap(VariantArray(vbLong, 1, {Variant(Long{0})}));
    cursor->putref_QueryEnvelope(Variant(Long{1}));
    // The boxes come in the order of the three calls. IsFinished and QueryValues add none, so both
    // can be asked before Initialize without a report.
    EXPECT_EQ(Boxes(),
              (std::vector<Text>{
                  Boxed("OID", "TrvPointCursorHelper", "-200010", "Traverse has not been initialized."),
                  Boxed("FieldMap", "TrvPointCursorHelper", "-200010",
                        "Unexepected situation: FieldMap array not based on zero"),
                  Boxed("QueryEnvelope", "TrvPointCursorHelper", "13", "Type mismatch"),
              }));
    EXPECT_TRUE(Dialog().empty());
    // NextRecord has no handler: the missing iterator reaches the caller.
    EXPECT_EQ(NextRecordError(*cursor).Number(), 91);
    EXPECT_TRUE(cursor->IsFinished());
}

}  // namespace
}  // namespace tesl
