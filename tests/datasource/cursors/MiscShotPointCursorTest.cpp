/*
 * Drives the miscellaneous shot point cursor over survey files and over fake shots. A test gives
 * Started an iterator of shots and a field list, reads the current record with QueryValues and
 * QueryShape, and moves with NextRecord or put_OID or narrows the fetch with an envelope. Object
 * ids are the shots' places in the iterator, counted from 0. A failure inside the two query calls
 * does not throw; it is logged, and the tests compare that log through Dialog.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <tessaline/core/model/IMiscShotPointIterator.h>
#include <tessaline/datasource/cursors/SvyMiscShotPointCursorHelper.h>
#include <tessaline/platform/geometry/Envelope.h>
#include <tessaline/platform/geometry/Point.h>
#include <tessaline/platform/geometry/Polyline.h>
#include <tessaline/readers/SurveyFactory.h>
#include "tests/datasource/cursors/CursorFakes.h"
#include "tests/datasource/cursors/CursorFixture.h"
#include "tests/datasource/cursors/SchemaFields.h"

namespace tesl {
namespace {

// A shot whose every value the test sets.
struct Shot final : IMiscShotPoint {
    // Null until a test sets it, which is how the missing-point error is brought about.
    Ref<ISurveyPoint> point;
    Text description, fieldBook, pageNumber;
    Ref<IVerticalControl> benchmark;
    Ref<IGage> gage;
    // The defaults are the markers, so a shot left untouched gives Null in its date and water
    // surface columns.
    Date surveyDate = UndefinedDate, waterSurfaceTime = UndefinedDate;
    Double waterSurfaceElevation = UndefinedValue;

    Ref<ISurveyPoint> Point() override { return point; }
    Text Description() override { return description; }
    Ref<IVerticalControl> Benchmark() override { return benchmark; }
    Text FieldBook() override { return fieldBook; }
    Text PageNumber() override { return pageNumber; }
    Date SurveyDate() override { return surveyDate; }
    Ref<IGage> Gage() override { return gage; }
    Double WaterSurfaceElevation() override { return waterSurfaceElevation; }
    Date WaterSurfaceTime() override { return waterSurfaceTime; }
};

// Sets nothing but the point, so the references stay null and the dates stay at their markers.
Ref<Shot> ShotAt(Long id, const fakes::PointSpec& spec) {
    Ref<Shot> shot = MakeRef<Shot>();
    shot->point = fakes::MakePoint(id, spec);
    return shot;
}

Ref<IMiscShotPointIterator> Shots(std::vector<Ref<IMiscShotPoint>> shots) {
    return MakeRef<fakes::List<IMiscShotPointIterator, IMiscShotPoint>>(std::move(shots));
}

// Returns the row and not its texts, so that a caller can query into it again or pick out one
// column.
Ref<RowBuffer> RowNow(IPlugInCursorHelper& cursor, const Ref<IFields>& fields) {
    Ref<RowBuffer> row = RowBuffer::Create(fields);
    cursor.QueryValues(row);
    return row;
}

class MiscShotPointCursorTest : public CursorFixture {
protected:
    // The returned cursor already stands on the first shot, so a test can query before it calls
    // NextRecord.
    Ref<SvyMiscShotPointCursorHelper> Started(const Ref<IMiscShotPointIterator>& shots, const Ref<IFields>& fields) {
        Ref<SvyMiscShotPointCursorHelper> cursor = SvyMiscShotPointCursorHelper::Create();
        cursor->put_FieldMap(WantEvery(fields));
        cursor->Initialize(shots, 0);
        return cursor;
    }

    // Sixteen columns: OBJECTID and Shape are 0 and 1, which makes PointId column 2, Elevation 4
    // and VAdjustment 7, the indexes the tests use.
    const Ref<Fields> fields = SchemaFields(FeatureClass::MiscellaneousShotPoints);
};

TEST_F(MiscShotPointCursorTest, TheExampleSurveysShotsComeWithEveryFieldOfTheSchema) {
    Ref<ISurvey> survey = OpenExample();
    // The cursor is a temporary that lives to the end of this statement, so the rows have to be
    // fetched within it.
    const Fetched fetched = FetchRest(*Started(survey->MiscShotPoints(), fields), fields);
    ASSERT_EQ(fetched.oids, (std::vector<Long>{0, 1, 2, 3, 4}));

    // PointId, PointTag, Elevation, Code, CodeDef, VAdjustment, Description, Benchmark,
    // SurveyDate, FieldBook, PageNumber, Gage, WaterSurfaceElevation, WaterSurfaceTime.
    const auto row = [](const char* id, const char* z, const char* code, const char* codeDef, const char* what) {
        // The arguments are what differs between the five shots. The id serves twice: 301 gives
        // #301 for the numeric PointId and the same digits in quotes for the PointTag. The object
        // id and shape columns are shown as a dash.
        return std::vector<Text>{"-",
                                 "-",
                                 Text("#") + id,
                                 Text("\"") + id + "\"",
                                 z,
                                 Text("\"") + code + "\"",
                                 Text("\"") + codeDef + "\"",
                                 "0",
                                 Text("\"") + what + "\"",
                                 "\"TBM 3\"",
                                 "2021-04-12 00:00:00",
                                 "\"FB 388\"",
                                 "\"14\"",
                                 "\"07378810\"",
                                 "4.12",
                                 "2021-04-12 09:05:00"};
    };
    const char* pumpStation = "PUMP STATION 3 OUTFALL STRUCTURE";
    const char* powerLine = "POWER LINE CROSSING";
    const std::vector<std::vector<Text>> expected = {
        row("301", "14.62", "MH", "MANHOLE", pumpStation),      row("302", "14.48", "CB", "CATCH BASIN", pumpStation),
        row("303", "15.02", "FH", "FIRE HYDRANT", pumpStation), row("304", "13.88", "PP", "POWER POLE", powerLine),
        row("305", "13.61", "PP", "POWER POLE", powerLine),
    };
    // The loop may index the fetched rows because the assertion on the five ids has already ended
    // the test if the count were different.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Shown(*fetched.rows[i]), expected[i]);
    }
    EXPECT_TRUE(Dialog().empty());
}

// The cursor turns Z awareness on by itself but leaves M awareness as the caller set it. M is NaN
// in both rounds, so even an M aware shape gets no measure from a shot.
TEST_F(MiscShotPointCursorTest, AShotsShapeIsAZAwarePointWithoutMAndTheHostsMAwarenessStays) {
    Ref<ISurvey> survey = OpenExample();
    Ref<SvyMiscShotPointCursorHelper> cursor = Started(survey->MiscShotPoints(), fields);
    for (const bool mAware : {false, true}) {
        SCOPED_TRACE(mAware);
        Ref<Point> shape = Point::Create();
        shape->put_MAware(mAware);
        cursor->QueryShape(shape);
        EXPECT_TRUE(shape->ZAware());
        EXPECT_EQ(shape->MAware(), mAware);
        EXPECT_EQ(shape->X(), 3432742.18);
        EXPECT_EQ(shape->Y(), 665238.41);
        EXPECT_EQ(shape->Z(), 14.62);
        EXPECT_TRUE(std::isnan(shape->M()));
    }

    // The vertical adjustment is in Z, as the point's Z getter gives it.
    Ref<ISurvey> adjusted = SurveyFactory::Create()->OpenQJSurveyFile(TESSALINE_TEST_DATA "/qj/vertical-adjustment.qj");
    Ref<SvyMiscShotPointCursorHelper> shots = Started(adjusted->MiscShotPoints(), fields);
    // The second shot has an adjustment of 0.5, which is counted once: the shape's Z and the
    // Elevation column both give 10.5, and the VAdjustment column shows the 0.5 by itself.
    shots->NextRecord();
    Ref<Point> shape = Point::Create();
    shots->QueryShape(shape);
    EXPECT_EQ(shape->Z(), 10.5);
    const std::vector<Text> values = Shown(*RowNow(*shots, fields));
    EXPECT_EQ(values[4], "10.5");
    EXPECT_EQ(values[7], "0.5");
}

TEST_F(MiscShotPointCursorTest, FetchByIdAndByEnvelope) {
    Ref<ISurvey> survey = OpenExample();
    Ref<SvyMiscShotPointCursorHelper> byId = Started(survey->MiscShotPoints(), fields);
    // Ids count from 0 and the example's shots from 301, so id 3 is shot 304.
    byId->put_OID(Variant(Long{3}));
    Ref<RowBuffer> row = RowNow(*byId, fields);
    // QueryValues returns the id of the current record and does not move the cursor, so the same
    // record can be read twice.
    EXPECT_EQ(byId->QueryValues(row), 3);
    EXPECT_EQ(Shown(row->Value(2)), "#304");

    // Around the two power poles (X 3432706.33 and 3432733.91, Y 665935.12 and 666210.57).
    Ref<Envelope> powerLine = Envelope::Create();
    powerLine->PutCoords(3432700, 665900, 3432740, 666300);
    Ref<SvyMiscShotPointCursorHelper> byEnvelope = Started(survey->MiscShotPoints(), fields);
    byEnvelope->putref_QueryEnvelope(powerLine);
    // Shot 0 lies outside the envelope, as its Y of 665238.41 is below 665900, and is fetched all
    // the same: the cursor stood on it before the envelope was set. The envelope acts on the moves
    // that follow, which pass over 1 and 2 and find 3 and 4.
    EXPECT_EQ(FetchRest(*byEnvelope, fields).oids, (std::vector<Long>{0, 3, 4}));
    EXPECT_TRUE(Dialog().empty());
}

// Tells an empty text from a missing value. The fourth shot's code, code definition and page
// number are empty and come out as a pair of quotes, while its benchmark, gage, dates and water
// surface elevation come out as Null.
TEST_F(MiscShotPointCursorTest, ShotsWithoutBenchmarkGageOrDatesWriteNull) {
    Ref<ISurvey> survey = SurveyFactory::Create()->OpenQJSurveyFile(TESSALINE_TEST_DATA "/qj/misc-shots.qj");
    const Fetched fetched = FetchRest(*Started(survey->MiscShotPoints(), fields), fields);
    ASSERT_EQ(fetched.oids, (std::vector<Long>{0, 1, 2, 3}));
    EXPECT_EQ(Shown(*fetched.rows[3]), (std::vector<Text>{"-", "-", "#4", "\"4\"", "7", "\"\"", "\"\"", "0", "\"POST\"",
                                                          "Null", "Null", "\"B1\"", "\"\"", "Null", "Null", "Null"}));
}

TEST_F(MiscShotPointCursorTest, MarkersOfThePointAreWrittenAsIsAndTheShotsOwnAsNull) {
    // The id marker, and a point of Z 0 whose vertical adjustment is the marker, so that its Z
    // is the marker too.
    Ref<Shot> marked = MakeRef<Shot>();
    Ref<QJSurveyPoint> unset = QJSurveyPoint::Create();
    // The adjustment is added to the elevation, so 0 + 0.0001 makes the Elevation column show
    // 0.0001 although the elevation passed in is a plain 0.
    unset->Initialize("9999999", 5, 6, 0, UndefinedValue, "", "", UndefinedValue, UndefinedValue);
    marked->point = unset;
    Ref<Shot> valued = ShotAt(2, {5, 6, 7});
    valued->benchmark = fakes::MakeBenchmark("TBM 3");
    valued->gage = fakes::MakeGage("07378810");
    valued->surveyDate = valued->waterSurfaceTime = DateSerial(2021, 4, 12);
    valued->waterSurfaceElevation = 4.12;
    // Here the elevation itself is the marker. The Elevation column looks as it does for the first
    // shot, and the VAdjustment of 0 tells the two apart.
    Ref<Shot> markedZ = ShotAt(3, {5, 6, UndefinedValue});

    const Ref<Fields> some = MakeFields({{"PointId", FieldTypeInteger},
                                         {"Elevation", FieldTypeSingle},
                                         {"VAdjustment", FieldTypeSingle},
                                         {"Benchmark", FieldTypeString},
                                         {"Gage", FieldTypeString},
                                         {"SurveyDate", FieldTypeDate},
                                         {"WaterSurfaceElevation", FieldTypeDouble},
                                         {"WaterSurfaceTime", FieldTypeDate}});
    Ref<SvyMiscShotPointCursorHelper> cursor = Started(Shots({marked, valued, markedZ}), some);
    // One row buffer for all, as a host may reuse it: a value of the previous shot never stays.
    Ref<RowBuffer> row = RowBuffer::Create(some);
    cursor->QueryValues(row);
    EXPECT_EQ(Shown(*row), (std::vector<Text>{"#9999999", "0.0001", "0.0001", "Null", "Null", "Null", "Null", "Null"}));
    cursor->NextRecord();
    cursor->QueryValues(row);
    EXPECT_EQ(Shown(*row), (std::vector<Text>{"#2", "7", "0", "\"TBM 3\"", "\"07378810\"", "2021-04-12 00:00:00",
                                              "4.12", "2021-04-12 00:00:00"}));
    // This is the step that tests the reuse: five columns now hold values of the second shot and
    // have to be overwritten with Null.
    cursor->NextRecord();
    cursor->QueryValues(row);
    EXPECT_EQ(Shown(*row), (std::vector<Text>{"#3", "0.0001", "0", "Null", "Null", "Null", "Null", "Null"}));

    // A point at Z 0.0001 is placed there.
    Ref<Point> shape = Point::Create();
    cursor->QueryShape(shape);
    EXPECT_EQ(shape->X(), 5.0);
    EXPECT_EQ(shape->Z(), UndefinedValue);
    EXPECT_TRUE(Dialog().empty());
}

// After a failure the calls still return to the host. QueryValues gives the id 0, and a shape that
// held the coordinates 1, 2 ends up empty, so the old place cannot be taken for the shot's.
TEST_F(MiscShotPointCursorTest, AShotWithoutAPointOrAShapeOfAnotherKindIsReportedNotFatal) {
    Ref<Shot> pointless = MakeRef<Shot>();
    Ref<SvyMiscShotPointCursorHelper> cursor = Started(Shots({pointless}), fields);
    EXPECT_EQ(cursor->QueryValues(RowBuffer::Create(fields)), 0);
    Ref<Point> shape = Point::Create();
    shape->PutCoords(1, 2);
    cursor->QueryShape(shape);
    EXPECT_TRUE(shape->IsEmpty());

    Ref<SvyMiscShotPointCursorHelper> placed = Started(Shots({ShotAt(1, {5, 6, 7})}), fields);
    // The shot has its point this time, so the failure is the kind of shape: error 13, where the
    // missing point gave 91.
    placed->QueryShape(Polyline::Create());
    const char* module = "SvyMiscShotPointCursorHelper";
    EXPECT_EQ(
        Dialog(),
        (std::vector<Text>{
            Reported("IPlugInCursorHelper_QueryValues", module, "91", "Object variable or With block variable not set"),
            Reported("IPlugInCursorHelper_QueryShape", module, "91", "Object variable or With block variable not set"),
            Reported("IPlugInCursorHelper_QueryShape", module, "13", "Type mismatch")}));
}

// A cursor remembers the last shape it drew into; a shape of another kind between two points
// is refused each time, and a new point object is drawn as the first was.
TEST_F(MiscShotPointCursorTest, EveryShapeObjectIsTakenForWhatItIs) {
    Ref<SvyMiscShotPointCursorHelper> cursor = Started(Shots({ShotAt(1, {5, 6, 7})}), fields);
    Ref<Point> first = Point::Create();
    cursor->QueryShape(first);
    cursor->QueryShape(Polyline::Create());
    Ref<Point> second = Point::Create();
    cursor->QueryShape(second);
    // Goes back to an object that is no longer the last one drawn into. The log has a single
    // entry, for the polyline, so the three calls with a point went through.
    cursor->QueryShape(first);
    EXPECT_EQ(first->X(), 5.0);
    EXPECT_EQ(second->X(), 5.0);
    EXPECT_EQ(second->Y(), 6.0);
    EXPECT_EQ(Dialog(), (std::vector<Text>{Reported("IPlugInCursorHelper_QueryShape", "SvyMiscShotPointCursorHelper",
                                                    "13", "Type mismatch")}));
}

}  // namespace
}  // namespace tesl
