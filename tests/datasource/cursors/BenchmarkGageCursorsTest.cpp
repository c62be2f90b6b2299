/*
 * Checks the records that the benchmark and gage cursors give for a survey: object ids, field
 * values and point shapes. A started cursor stands on its first record; QueryShape and QueryValues
 * read that record, and NextRecord or FetchRest moves on, so a test reads the shape it wants
 * before it fetches the rest. Some tests run on the example survey, the others on benchmarks and
 * gages built here and served through the fake list iterators. Most tests end by checking that
 * Dialog stayed empty, that is, that the cursors reported no error on the way.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <tessaline/core/model/IGageIterator.h>
#include <tessaline/core/model/IVerticalControlIterator.h>
#include <tessaline/datasource/cursors/SvyBenchmarkCursorHelper.h>
#include <tessaline/datasource/cursors/SvyGageCursorHelper.h>
#include <tessaline/platform/automation/DateParts.h>
#include <tessaline/platform/geometry/Envelope.h>
#include <tessaline/platform/geometry/Point.h>
#include <tessaline/platform/geometry/SpatialReferenceFactory.h>
#include "tests/datasource/cursors/CursorFakes.h"
#include "tests/datasource/cursors/CursorFixture.h"
#include "tests/datasource/cursors/SchemaFields.h"

namespace tesl {
namespace {

// Sets a name and a position only. Everything else keeps the default of Create, which the marker
// test relies on to see Null for elevations it did not set.
Ref<QJVerticalControl> BenchmarkAt(const Text& name, Double easting, Double northing) {
    Ref<QJVerticalControl> benchmark = QJVerticalControl::Create();
    benchmark->put_Name(name);
    benchmark->put_Easting(easting);
    benchmark->put_Northing(northing);
    return benchmark;
}

Ref<QJGage> GageAt(const Text& name, Double easting, Double northing) {
    Ref<QJGage> gage = QJGage::Create();
    gage->put_Name(name);
    gage->put_Easting(easting);
    gage->put_Northing(northing);
    return gage;
}

// Takes the vector by value and moves it into the iterator, so a test may pass a braced list or
// keep its own vector.
Ref<IVerticalControlIterator> Benchmarks(std::vector<Ref<IVerticalControl>> benchmarks) {
    return MakeRef<fakes::List<IVerticalControlIterator, IVerticalControl>>(std::move(benchmarks));
}

Ref<IGageIterator> Gages(std::vector<Ref<IGage>> gages) {
    return MakeRef<fakes::List<IGageIterator, IGage>>(std::move(gages));
}

// The shape of the record the cursor stands on, drawn into a point that was Z-aware and placed.
Ref<Point> ShapeNow(IPlugInCursorHelper& cursor) {
    // The point starts out Z-aware and at (1, 2) so that leftovers show: a cursor that did not
    // touch it would leave it neither empty nor without Z. Call it before moving on, because it
    // draws the current record.
    Ref<Point> shape = Point::Create();
    shape->put_ZAware(true);
    shape->PutCoords(1, 2);
    cursor.QueryShape(shape);
    return shape;
}

using BenchmarkGageCursorsTest = CursorFixture;

TEST_F(BenchmarkGageCursorsTest, TheExampleSurveysBenchmarksComeWithEveryFieldOfTheSchema) {
    const Ref<Fields> fields = SchemaFields(FeatureClass::Benchmarks);
    Ref<ISurvey> survey = OpenExample();
    Ref<SvyBenchmarkCursorHelper> cursor = Started<SvyBenchmarkCursorHelper>(survey->VerticalControls(), fields);

    // Read before FetchRest, which starts at the current record and leaves the cursor behind the
    // last one.
    Ref<Point> shape = ShapeNow(*cursor);
    EXPECT_FALSE(shape->ZAware());
    EXPECT_EQ(shape->X(), 3432771.93);
    EXPECT_EQ(shape->Y(), 665180.44);

    // Name, DocumentedElevation, MeasuredElevation, VerticalDatum, Epoch, Condition, Permanent,
    // PID, VAdjustment, Description, FieldBook, PageNumber, SurveyDate,
    // LocalMeanSeaLevelRelationship, MeanLowerLowWaterRelationship, NationalTidalDatumEpoch.
    const Fetched fetched = FetchRest(*cursor, fields);
    // An assertion that stops the test, since the rows are indexed next.
    ASSERT_EQ(fetched.oids, (std::vector<Long>{0, 1}));
    // In the shown rows a dash is a value the cursor did not write, here the object id and the
    // shape. Null is a written Null, and a pair of quotes is a written empty text.
    EXPECT_EQ(Shown(*fetched.rows[0]),
              (std::vector<Text>{"-", "-", "\"AMT 14\"", "27.312", "27.318", "\"NAVD88\"", "\"2004.65\"", "\"GOOD\"",
                                 "\"Y\"", "\"BJ2417\"", "0", "\" BRASS DISK IN CONCRETE POST AT SOUTH END OF LEVEE\"",
                                 "\"FB 388\"", "\"14\"", "2021-04-12 00:00:00", "-0.41", "-0.88", "\"1983-2001\""}));
    // The second benchmark lacks several values. Its missing numbers come as Null, but its missing
    // texts, such as datum, epoch and PID, come as empty texts.
    EXPECT_EQ(Shown(*fetched.rows[1]),
              (std::vector<Text>{"-", "-", "\"TBM 3\"", "24.915", "Null", "\"\"", "\"\"", "\"GOOD\"", "\"N\"", "\"\"",
                                 "0", "\" 60D NAIL IN BASE OF 12IN OAK\"", "\"FB 388\"", "\"14\"",
                                 "2021-04-12 00:00:00", "Null", "Null", "\"\""}));
    EXPECT_TRUE(Dialog().empty());
}

// Two readings of one gage are two records, each with its own time and elevation, and they are not
// merged by name.
TEST_F(BenchmarkGageCursorsTest, TheExampleSurveysGagesComeWithEveryFieldAndTheSecondReadingHasNoPosition) {
    const Ref<Fields> fields = SchemaFields(FeatureClass::Gages);
    Ref<ISurvey> survey = OpenExample();
    Ref<SvyGageCursorHelper> cursor = Started<SvyGageCursorHelper>(survey->Gages(), fields);

    Ref<Point> shape = ShapeNow(*cursor);
    EXPECT_FALSE(shape->ZAware());
    EXPECT_EQ(shape->X(), 3433061.25);
    EXPECT_EQ(shape->Y(), 665412.80);
    // Each reading gets its own buffer, filled while the cursor stands on it; the two are compared
    // further down.
    Ref<RowBuffer> first = RowBuffer::Create(fields);
    EXPECT_EQ(cursor->QueryValues(first), 0);

    // The next day's reading names the gage without its position: still a record, no shape.
    cursor->NextRecord();
    // The drawn point had coordinates beforehand, so an empty one means QueryShape cleared it
    // rather than skipped it.
    EXPECT_TRUE(ShapeNow(*cursor)->IsEmpty());
    Ref<RowBuffer> second = RowBuffer::Create(fields);
    EXPECT_EQ(cursor->QueryValues(second), 1);

    // GageCode, Name, SurveyDate, WaterSurfaceElevation, LocalMeanSeaLevelReference,
    // MeanLowerLowWaterReference, Description, FieldBook, PageNumber, Benchmark.
    EXPECT_EQ(Shown(*first),
              (std::vector<Text>{"-", "-", "\"USGS\"", "\"07378810\"", "2021-04-12 09:05:00", "4.12", "0.37", "-0.21",
                                 "\"AMITE RIVER AT PORT VINCENT, STAFF GAGE\"", "\"FB 388\"", "\"14\"", "\"TBM 3\""}));
    // The references to sea level are missing from this reading and come as Null, while the
    // benchmark's name is there as in the first.
    EXPECT_EQ(Shown(*second), (std::vector<Text>{"-", "-", "\"USGS\"", "\"07378810\"", "2021-04-13 08:15:00", "4.09",
                                                 "Null", "Null", "\"\"", "\"FB 388\"", "\"15\"", "\"TBM 3\""}));
    // Moving on from the last record raises an error instead of returning a flag; the cursor then
    // counts as finished.
    EXPECT_THROW(cursor->NextRecord(), ComError);
    EXPECT_TRUE(cursor->IsFinished());
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(BenchmarkGageCursorsTest, APositionNeedsBothCoordinatesAndIsNeverZAware) {
    struct Case {
        const char* name;
        Double easting, northing;
        bool placed;
    };
    // One undefined coordinate is enough to lose the position. The origin is a real position, so a
    // zero must not be taken for a missing value.
    const Case cases[] = {
        {"both given", 20.25, 10.5, true},
        {"no northing", 20.25, UndefinedValue, false},
        {"no easting", UndefinedValue, 10.5, false},
        {"neither", UndefinedValue, UndefinedValue, false},
        {"at the origin", 0, 0, true},
    };
    // The name is among the fields so that the test can tell which of the two records the cursor
    // stands on.
    const Ref<Fields> fields = MakeFields({{"OBJECTID", FieldTypeOID}, {"Name", FieldTypeString}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Behind a first record, to show that a record without a position is a record all the same.
        auto benchmarks = Started<SvyBenchmarkCursorHelper>(
            Benchmarks({BenchmarkAt("FIRST", 1, 1), BenchmarkAt("SECOND", c.easting, c.northing)}), fields);
        auto gages = Started<SvyGageCursorHelper>(
            Gages({GageAt("FIRST", 1, 1), GageAt("SECOND", c.easting, c.northing)}), fields);
        // Both cursors are held by their common interface here, so one body of checks covers the
        // two classes.
        for (const Ref<IPlugInCursorHelper>& cursor :
             {Ref<IPlugInCursorHelper>(benchmarks), Ref<IPlugInCursorHelper>(gages)}) {
            cursor->NextRecord();
            Ref<RowBuffer> row = RowBuffer::Create(fields);
            // Object id 1 proves that NextRecord stopped at the second record even where it has no
            // position.
            EXPECT_EQ(cursor->QueryValues(row), 1);
            EXPECT_EQ(Shown(row->Value(1)), "\"SECOND\"");
            Ref<Point> shape = ShapeNow(*cursor);
            EXPECT_EQ(shape->IsEmpty(), !c.placed);
            // An empty point has no coordinates to compare, so the remaining checks are for placed
            // records.
            if (!c.placed) continue;
            EXPECT_FALSE(shape->ZAware());
            EXPECT_EQ(shape->X(), c.easting);
            EXPECT_EQ(shape->Y(), c.northing);
            // ShapeNow switched Z on beforehand, so a Z that is not a number shows that no height,
            // not even zero, was given to the point.
            EXPECT_TRUE(std::isnan(shape->Z()));
        }
    }
    EXPECT_TRUE(Dialog().empty());
}

// Pairs a benchmark with every tested value set and one left at its markers. The adjustment is the
// exception: its marker is written as the number it is, so UndefinedValue appears in the row as
// 0.0001.
TEST_F(BenchmarkGageCursorsTest, ABenchmarksMarkersAreNullExceptItsAdjustmentWhichIsWrittenAsIs) {
    Ref<QJVerticalControl> marked = BenchmarkAt("B1", 1, 1);
    // Set explicitly, so that the expected 0.0001 does not hang on the default of Create.
    marked->put_Adjustment(UndefinedValue);
    marked->put_Permanent(false);
    Ref<QJVerticalControl> valued = BenchmarkAt("B2", 1, 1);
    valued->put_DocumentedElevation(12.5);
    valued->put_MeasuredElevation(12.75);
    valued->put_SurveyDate(DateSerial(2021, 4, 12));
    valued->put_LocalMeanSeaLevelRelationship(-0.41);
    valued->put_MeanLowerLowWaterRelationship(-0.88);
    valued->put_Adjustment(0.5);
    valued->put_Permanent(true);

    const Ref<Fields> fields = MakeFields({{"DocumentedElevation", FieldTypeSingle},
                                           {"MeasuredElevation", FieldTypeSingle},
                                           {"SurveyDate", FieldTypeDate},
                                           {"LocalMeanSeaLevelRelationship", FieldTypeSingle},
                                           {"MeanLowerLowWaterRelationship", FieldTypeSingle},
                                           {"VAdjustment", FieldTypeSingle},
                                           {"Permanent", FieldTypeString}});
    // The benchmark with values comes first, so the second must overwrite a filled buffer.
    auto cursor = Started<SvyBenchmarkCursorHelper>(Benchmarks({valued, marked}), fields);
    // One row buffer for both, as a host may reuse it.
    Ref<RowBuffer> row = RowBuffer::Create(fields);
    cursor->QueryValues(row);
    EXPECT_EQ(Shown(*row),
              (std::vector<Text>{"12.5", "12.75", "2021-04-12 00:00:00", "-0.41", "-0.88", "0.5", "\"Y\""}));
    cursor->NextRecord();
    cursor->QueryValues(row);
    // A cursor that skipped undefined values instead of writing Null would leave 12.5, 12.75 and
    // the date of the first record here. The flag comes as N, not as Null.
    EXPECT_EQ(Shown(*row), (std::vector<Text>{"Null", "Null", "Null", "Null", "Null", "0.0001", "\"N\""}));
}

// For a gage it is the water surface elevation whose marker is written as a number, 0.0001, while
// an undefined date and undefined references become Null.
TEST_F(BenchmarkGageCursorsTest, AGagesReadingIsWrittenAsIsAndAGageWithoutBenchmarkGetsNull) {
    Ref<QJGage> valued = GageAt("G1", 1, 1);
    valued->put_WaterSurfaceElevation(4.12);
    valued->put_MeasurementDate(DateSerial(2021, 4, 12));
    valued->put_LocalMeanSeaLevelReference(0.37);
    valued->put_MeanLowerLowWaterReference(-0.21);
    // The Benchmark field holds the benchmark's name, so this object ends up in the row as the
    // text TBM 3.
    valued->put_Benchmark(fakes::MakeBenchmark("TBM 3"));
    Ref<QJGage> marked = GageAt("G2", 1, 1);
    marked->put_WaterSurfaceElevation(UndefinedValue);
    marked->put_MeasurementDate(UndefinedDate);

    const Ref<Fields> fields = MakeFields({{"WaterSurfaceElevation", FieldTypeSingle},
                                           {"SurveyDate", FieldTypeDate},
                                           {"LocalMeanSeaLevelReference", FieldTypeSingle},
                                           {"MeanLowerLowWaterReference", FieldTypeSingle},
                                           {"Benchmark", FieldTypeString}});
    auto cursor = Started<SvyGageCursorHelper>(Gages({valued, marked}), fields);
    Ref<RowBuffer> row = RowBuffer::Create(fields);
    cursor->QueryValues(row);
    EXPECT_EQ(Shown(*row), (std::vector<Text>{"4.12", "2021-04-12 00:00:00", "0.37", "-0.21", "\"TBM 3\""}));
    cursor->NextRecord();
    cursor->QueryValues(row);
    // The second gage was given no benchmark, and its Null has to replace the TBM 3 already in the
    // shared buffer.
    EXPECT_EQ(Shown(*row), (std::vector<Text>{"0.0001", "Null", "Null", "Null", "Null"}));
}

TEST_F(BenchmarkGageCursorsTest, TheEnvelopeFilterPassesOverRecordsWithoutAPosition) {
    // The first lies outside the box and is handed over untested; the third has no position.
    const Double placed[][2] = {{500, 500}, {10, 10}, {UndefinedValue, 10}, {12, 12}, {50, 50}, {11, 11}};
    // Both lists get the same positions in the same order, so the two cursors must answer with the
    // same object ids.
    std::vector<Ref<IVerticalControl>> benchmarks;
    std::vector<Ref<IGage>> gages;
    for (const auto& [easting, northing] : placed) {
        benchmarks.push_back(BenchmarkAt("B", easting, northing));
        gages.push_back(GageAt("G", easting, northing));
    }
    Ref<Envelope> box = Envelope::Create();
    box->PutCoords(0, 0, 20, 20);
    const Ref<Fields> fields = MakeFields({{"OBJECTID", FieldTypeOID}});

    auto benchmarkCursor = Started<SvyBenchmarkCursorHelper>(Benchmarks(benchmarks), fields);
    // Set after the start, when the cursor already stands on record 0; that is why (500, 500)
    // still comes out.
    benchmarkCursor->putref_QueryEnvelope(box);
    // Of the later records, 1, 3 and 5 lie within 0 to 20 on both axes, 2 has no position and 4 at
    // (50, 50) is outside. Skipped records still use up an object id, so the ids have gaps.
    EXPECT_EQ(FetchRest(*benchmarkCursor, fields).oids, (std::vector<Long>{0, 1, 3, 5}));
    auto gageCursor = Started<SvyGageCursorHelper>(Gages(gages), fields);
    gageCursor->putref_QueryEnvelope(box);
    EXPECT_EQ(FetchRest(*gageCursor, fields).oids, (std::vector<Long>{0, 1, 3, 5}));
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(BenchmarkGageCursorsTest, TheCoordinateSystemSetByCSIDIsTheOneTheEnvelopeIsProjectedInto) {
    // A geographic box around the example's benchmark TBM 3, the second record.
    Ref<Envelope> box = Envelope::Create();
    box->PutCoords(3432841.37, 665850.12, 3432861.37, 665870.12);
    box->put_SpatialReference(CreateSpatialReferenceFromCode(3452));
    box->Project(CreateSpatialReferenceFromCode(4326));
    // Makes sure the projection took place: the box now has negative longitudes, where its planar
    // X values were above three million. Without this check the round without a CSID could compare
    // like with like.
    ASSERT_LT(box->XMax(), 0.0);

    const Ref<Fields> fields = MakeFields({{"OBJECTID", FieldTypeOID}});
    Ref<ISurvey> survey = OpenExample();
    // A new cursor for each round, because the one before has been walked to its end.
    for (const bool withCsid : {false, true}) {
        SCOPED_TRACE(withCsid);
        auto cursor = Started<SvyBenchmarkCursorHelper>(survey->VerticalControls(), fields);
        // Given before the envelope, so the coordinate system of the records is set by the time
        // the box arrives.
        if (withCsid) cursor->put_CSID(3452);
        cursor->putref_QueryEnvelope(box);
        // Without the CSID the box does not match the planar position of TBM 3, so only record 0
        // comes, which is not tested against the box. With it, record 1 is found as well.
        EXPECT_EQ(FetchRest(*cursor, fields).oids, withCsid ? (std::vector<Long>{0, 1}) : (std::vector<Long>{0}));
    }
    EXPECT_TRUE(Dialog().empty());
}

}  // namespace
}  // namespace tesl
