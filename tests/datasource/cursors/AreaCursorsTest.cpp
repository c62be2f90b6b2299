/*
 * Checks two cursors over a survey's areas: one gives each area as a closed polygon with a row of
 * attributes, the other gives each point of its rings as a record of its own. A test takes areas
 * from hand-built fakes or an opened survey, hands their iterator to a cursor through AreaCursor
 * or AreaPointCursor, and reads the record the cursor stands on at once, since Initialize already
 * places it on the first. QueryShape and QueryValues read without moving; NextRecord, put_OID and
 * FetchRest move. Failures come out two ways, and the tests tell them apart: NextRecord throws
 * ComError, while QueryShape and put_OID report to the dialog the fixture records.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <tessaline/core/parse/NoValue.h>
#include <tessaline/datasource/cursors/CursorFactory.h>
#include <tessaline/datasource/cursors/SvyAreaCursorHelper.h>
#include <tessaline/datasource/cursors/SvyAreaPointCursorHelper.h>
#include <tessaline/platform/geometry/Envelope.h>
#include <tessaline/platform/geometry/Point.h>
#include <tessaline/platform/geometry/Polygon.h>
#include <tessaline/platform/geometry/Ring.h>
#include "tests/datasource/cursors/AreaFakes.h"
#include "tests/datasource/cursors/CursorFixture.h"

namespace tesl {
namespace {

using fakes::AreaOf;
using fakes::MakePoints;
using fakes::PointList;
using fakes::RingOf;

// The order of the columns matters: the tests compare whole rows by position, so a column added or
// moved here shifts the expected lists.
Ref<Fields> AreaFields() {
    return MakeFields({{"OBJECTID", FieldTypeOID},
                       {"Shape", FieldTypeGeometry},
                       {"AltName", FieldTypeString},
                       {"Benchmark", FieldTypeString},
                       {"FieldBook", FieldTypeString},
                       {"PageNumber", FieldTypeString},
                       {"Gage", FieldTypeString},
                       {"WaterSurfaceElevation", FieldTypeDouble},
                       {"WaterSurfaceTime", FieldTypeDate},
                       {"SurveyDate", FieldTypeDate},
                       {"Description", FieldTypeString}});
}

// The walk test reads AreaOID and PointId as columns 2 and 3, so these two must keep their places.
Ref<Fields> PointFields() {
    return MakeFields({{"OBJECTID", FieldTypeOID},
                       {"Shape", FieldTypeGeometry},
                       {"AreaOID", FieldTypeSmallInteger},
                       {"PointId", FieldTypeInteger},
                       {"PointTag", FieldTypeString},
                       {"Elevation", FieldTypeSingle},
                       {"Code", FieldTypeString},
                       {"CodeDef", FieldTypeString},
                       {"VAdjustment", FieldTypeSingle}});
}

// Gives a cursor over the areas that wants every column of the fields and already stands on its
// first record. The tolerance is the distance within which a ring's last vertex counts as a repeat
// of its first; UndefinedValue turns that rule off.
Ref<SvyAreaCursorHelper> AreaCursor(const Ref<ISurveyAreaIterator>& areas, Double tolerance,
                                    const Ref<IFields>& fields) {
    Ref<SvyAreaCursorHelper> cursor = SvyAreaCursorHelper::Create();
    cursor->put_FieldMap(WantEvery(fields));
    cursor->Initialize(areas, 0, tolerance);
    return cursor;
}

// Takes no tolerance, unlike AreaCursor: the closing rule belongs to polygons, and the point
// cursor gives each listed point.
Ref<SvyAreaPointCursorHelper> AreaPointCursor(const Ref<ISurveyAreaIterator>& areas, const Ref<IFields>& fields) {
    Ref<SvyAreaPointCursorHelper> cursor = SvyAreaPointCursorHelper::Create();
    cursor->put_FieldMap(WantEvery(fields));
    cursor->Initialize(areas, 0);
    return cursor;
}

// The polygon the area cursor gives for its current record.
Ref<Polygon> ShapeOf(IPlugInCursorHelper& cursor) {
    // A new polygon for each call, so nothing from an earlier record can pass for the current one.
    Ref<Polygon> shape = Polygon::Create();
    cursor.QueryShape(shape);
    return shape;
}

struct XYZ {
    Double x, y, z;
};

// Checks the polygon's parts against the rings' points, each part closed by its first vertex
// again and no vertex carrying M.
void ExpectParts(Polygon& shape, const std::vector<std::vector<XYZ>>& rings) {
    // A failed ASSERT here leaves only this helper, and the calling test goes on. It must come
    // before the loop, which indexes the polygon's rings by the expected count.
    ASSERT_EQ(shape.RingCount(), static_cast<Long>(rings.size()));
    for (std::size_t r = 0; r < rings.size(); ++r) {
        SCOPED_TRACE("ring " + std::to_string(r));
        Ref<IRing> part = shape.Ring(static_cast<Long>(r));
        const std::vector<XYZ>& points = rings[r];
        // One more than the points listed: callers give rings open, and the polygon repeats the
        // first vertex at the end.
        ASSERT_EQ(part->PointCount(), static_cast<Long>(points.size() + 1));
        for (std::size_t i = 0; i <= points.size(); ++i) {
            // The last turn has i equal to the size and wraps to point 0: with four points, i = 4
            // compares the fifth vertex with the first. An expected ring must therefore hold at
            // least one point, or this divides by zero.
            const XYZ& expected = points[i % points.size()];
            Ref<IPoint> vertex = part->Point(static_cast<Long>(i));
            EXPECT_EQ(vertex->X(), expected.x) << "vertex " << i;
            EXPECT_EQ(vertex->Y(), expected.y) << "vertex " << i;
            EXPECT_EQ(vertex->Z(), expected.z) << "vertex " << i;
            // NaN is unequal to itself, so EXPECT_EQ could not check this.
            EXPECT_TRUE(std::isnan(vertex->M())) << "vertex " << i;
        }
    }
}

// Leaves the station out, since polygon vertices carry no M, and leaves the ring open as
// ExpectParts wants it.
std::vector<XYZ> CoordinatesOf(const PointList& points) {
    std::vector<XYZ> coordinates;
    for (const Ref<ISurveyPoint>& point : points) coordinates.push_back({point->X(), point->Y(), point->Z()});
    return coordinates;
}

// Two hand-built areas. The first: a square holding two holes, the first hole holding an
// island, which holds a ring of its own that no cursor visits. The second: a triangle whose
// first hole has no point.
class AreaCursorsTest : public CursorFixture {
protected:
    // Each call builds new rings, areas and an iterator, so two cursors in one test do not share a
    // position. The point lists themselves are the fixture's and serve as the expected values too.
    Ref<ISurveyAreaIterator> TwoAreas() const {
        Ref<fakes::FakeArea> first =
            AreaOf(RingOf(exterior, {RingOf(hole1, {RingOf(island, {RingOf(deep)})}), RingOf(hole2)}));
        Ref<fakes::FakeArea> second = AreaOf(RingOf(triangle, {RingOf({}), RingOf(triangleHole)}));
        return fakes::Areas({first, second});
    }

    // MakePoints numbers the points upwards from its first argument, here 1 to 4. The fourth value
    // is the station: one point has a real one, 12.5, and one is given UndefinedValue outright.
    const PointList exterior =
        MakePoints(1, {{0, 0, 1, 12.5}, {100, 0, 2, UndefinedValue}, {100, 100, 3}, {0, 100, 4}});
    const PointList hole1 = MakePoints(5, {{20, 20, -1}, {40, 20, -1}, {40, 40, -1}, {20, 40, -1}});
    const PointList island = MakePoints(9, {{25, 25, 5}, {35, 25, 5}, {30, 35, 5}});
    // Ids 90 to 92 lie far from the others, so a cursor that went one level too deep would show at
    // once in the lists of ids.
    const PointList deep = MakePoints(90, {{29, 28, 9}, {31, 28, 9}, {30, 30, 9}});
    // Numbered on from the island's 9 to 11, because the walk takes a hole's islands before the
    // next hole. In walk order the first area's ids thus run 1 to 15 without a gap.
    const PointList hole2 = MakePoints(12, {{60, 60, -2}, {80, 60, -2}, {80, 80, -2}, {60, 80, -2}});
    // Starts at x = 1000 while the first area ends at 100, so an envelope can meet either area
    // without the other.
    const PointList triangle = MakePoints(20, {{1000, 0, 3}, {1100, 0, 3}, {1000, 100, 3}});
    const PointList triangleHole = MakePoints(23, {{1010, 10, 0}, {1030, 10, 0}, {1010, 30, 0}});
};

// The expected order is depth first: the exterior, hole1, the island inside it, then hole2. The
// ring inside the island must not appear.
TEST_F(AreaCursorsTest, ThePolygonHoldsTheExteriorEachHoleAndItsIslandsRingByRing) {
    Ref<SvyAreaCursorHelper> cursor = AreaCursor(TwoAreas(), UndefinedValue, AreaFields());
    Ref<Polygon> shape = Polygon::Create();
    shape->put_MAware(true);
    cursor->QueryShape(shape);
    EXPECT_TRUE(shape->ZAware());
    // M-awareness is the host's.
    EXPECT_TRUE(shape->MAware());
    // The first exterior point has station 12.5 and the polygon is M-aware, yet ExpectParts still
    // wants NaN as each vertex's M.
    ExpectParts(*shape, {CoordinatesOf(exterior), CoordinatesOf(hole1), CoordinatesOf(island), CoordinatesOf(hole2)});

    // A hole without a point adds no part.
    cursor->NextRecord();
    ExpectParts(*ShapeOf(*cursor), {CoordinatesOf(triangle), CoordinatesOf(triangleHole)});
    EXPECT_THROW(cursor->NextRecord(), ComError);
    // After the failed step the cursor stands on no record: the query gives an empty polygon and,
    // as the next line checks, reports nothing.
    EXPECT_TRUE(ShapeOf(*cursor)->IsEmpty());
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(AreaCursorsTest, TheExampleSurveysAreaIsItsBorrowPitWithThePondAndTheSpoilIsland) {
    Ref<ISurvey> survey = OpenExample();
    // The survey's own accuracy serves as the closing tolerance below, so the expected vertices
    // hold only for this value.
    ASSERT_EQ(survey->HorizontalAccuracy(), 0.05);
    const Ref<Fields> fields = AreaFields();
    Ref<SvyAreaCursorHelper> cursor = AreaCursor(survey->Areas(), survey->HorizontalAccuracy(), fields);

    ExpectParts(*ShapeOf(*cursor), {{{3432449.59, 665700.44, 11.80},
                                     {3432531.72, 665688.04, 11.60},
                                     {3432611.42, 665693.00, 11.90},
                                     {3432627.79, 665820.16, 12.10},
                                     {3432630.56, 665947.69, 12.00},
                                     {3432547.29, 665956.84, 11.70},
                                     {3432462.39, 665960.56, 11.50},
                                     {3432447.85, 665829.86, 11.60}},
                                    {{3432499.98, 665760.39, -2.90},
                                     {3432579.30, 665754.55, -3.10},
                                     {3432590.35, 665890.24, -3.40},
                                     {3432506.09, 665900.35, -3.00}},
                                    {{3432529.82, 665800.02, 6.20},
                                     {3432555.98, 665801.20, 6.40},
                                     {3432551.19, 665841.54, 6.10},
                                     {3432527.85, 665836.36, 6.00}}});

    // ShapeOf has not moved the cursor, so the fetch still begins with area 0, the only one in the
    // survey.
    const Fetched fetched = FetchRest(*cursor, fields);
    ASSERT_EQ(fetched.oids, (std::vector<Long>{0}));
    // OBJECTID and Shape show as "-" in the row: the id is what QueryValues returns, and the shape
    // comes through QueryShape.
    EXPECT_EQ(Shown(*fetched.rows[0]),
              (std::vector<Text>{"-", "-", "\"BORROW PIT 3A\"", "\"TBM 3\"", "\"FB 388\"", "\"15\"", "\"07378810\"",
                                 "4.09", "2021-04-13 08:15:00", "2021-04-13 00:00:00",
                                 "\"BORROW PIT, LANDSIDE, NORTH OF PUMP STATION\""}));
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(AreaCursorsTest, AnAreaWithoutBenchmarkGageOrDatesWritesNull) {
    const Ref<Fields> fields = AreaFields();
    Ref<fakes::FakeArea> area = AreaOf(RingOf(triangle));
    // Only these two texts are set; everything else keeps the fake's defaults. The field book and
    // page number then come out as empty strings, while the benchmark, the gage, the water surface
    // and the dates come out as Null.
    area->altName = "LOT";
    area->description = "FILL";
    Ref<SvyAreaCursorHelper> cursor = AreaCursor(fakes::Areas({area}), UndefinedValue, fields);
    Ref<RowBuffer> row = RowBuffer::Create(fields);
    EXPECT_EQ(cursor->QueryValues(row), 0);
    EXPECT_EQ(Shown(*row), (std::vector<Text>{"-", "-", "\"LOT\"", "Null", "\"\"", "\"\"", "Null", "Null", "Null",
                                              "Null", "\"FILL\""}));
    EXPECT_TRUE(Dialog().empty());
}

struct XY {
    Double x, y;
};

// Gives each point the same id and a z of 1, because the closing cases compare only x and y.
PointList PointsAt(const std::vector<XY>& places) {
    PointList points;
    for (const XY& xy : places) points.push_back(fakes::MakePoint(1, {xy.x, xy.y, 1}));
    return points;
}

// Rings are given as the survey lists them, open or nearly closed; parts are what the polygon must
// hold, with the closing vertex written out.
struct ClosingCase {
    const char* name;
    Double tolerance;
    // The exterior ring, then its holes.
    std::vector<std::vector<XY>> rings;
    // The polygon's parts, closed.
    std::vector<std::vector<XY>> parts;
};

// With tolerance 0.05, a last point at (0.03, 0) lies 0.03 from the first and is dropped: four
// points become three, plus the closing one. At (0.06, 0) it stays and the part has five. At
// (0.03, 0.03) the distance is about 0.042, so it goes. In a one-vertex ring the last vertex is
// also the first, at distance 0, so the ring vanishes unless the accuracy is undefined. The 1e200
// cases square to 1e400, past the range of a double, and must still come out on the right side.
const ClosingCase kClosingCases[] = {
    {"last point within the tolerance is dropped",
     0.05,
     {{{0, 0}, {10, 0}, {10, 10}, {0.03, 0}}},
     {{{0, 0}, {10, 0}, {10, 10}, {0, 0}}}},
    {"last point beyond the tolerance stays",
     0.05,
     {{{0, 0}, {10, 0}, {10, 10}, {0.06, 0}}},
     {{{0, 0}, {10, 0}, {10, 10}, {0.06, 0}, {0, 0}}}},
    {"the distance is measured in the plane",
     0.05,
     {{{0, 0}, {10, 0}, {10, 10}, {0.03, 0.03}}},
     {{{0, 0}, {10, 0}, {10, 10}, {0, 0}}}},
    {"an undefined accuracy keeps every vertex",
     UndefinedValue,
     {{{0, 0}, {10, 0}, {10, 10}, {0.00001, 0}}},
     {{{0, 0}, {10, 0}, {10, 10}, {0.00001, 0}, {0, 0}}}},
    {"a tolerance of 0 keeps a repeated first point",
     0,
     {{{0, 0}, {10, 0}, {10, 10}, {0, 0}}},
     {{{0, 0}, {10, 0}, {10, 10}, {0, 0}}}},
    {"only one vertex is dropped",
     0.05,
     {{{0, 0}, {10, 0}, {0.01, 0}, {0.02, 0}}},
     {{{0, 0}, {10, 0}, {0.01, 0}, {0, 0}}}},
    {"a one-vertex hole loses its vertex and adds no part",
     0.05,
     {{{0, 0}, {10, 0}, {10, 10}}, {{5, 1}}, {{2, 1}, {4, 1}, {4, 3}}},
     {{{0, 0}, {10, 0}, {10, 10}, {0, 0}}, {{2, 1}, {4, 1}, {4, 3}, {2, 1}}}},
    {"a one-vertex exterior loses its vertex; the holes stay",
     0.05,
     {{{5, 5}}, {{2, 1}, {4, 1}, {4, 3}}},
     {{{2, 1}, {4, 1}, {4, 3}, {2, 1}}}},
    {"a one-vertex ring stays with an undefined accuracy",
     UndefinedValue,
     {{{5, 5}}},
     {{{5, 5}}}},
    {"an empty hole is passed over",
     0.05,
     {{{0, 0}, {10, 0}, {10, 10}}, {}, {{2, 1}, {4, 1}, {4, 3}}},
     {{{0, 0}, {10, 0}, {10, 10}, {0, 0}}, {{2, 1}, {4, 1}, {4, 3}, {2, 1}}}},
    {"an empty hole is passed over with an undefined accuracy too",
     UndefinedValue,
     {{{0, 0}, {10, 0}, {10, 10}}, {}},
     {{{0, 0}, {10, 0}, {10, 10}, {0, 0}}}},
    {"an area whose every ring loses its vertex is empty",
     0.05,
     {{{5, 5}}, {}},
     {}},
    {"ends too far apart to square stay",
     0.05,
     {{{-1e200, 0}, {1e200, 0}, {0, 1e200}}},
     {{{-1e200, 0}, {1e200, 0}, {0, 1e200}, {-1e200, 0}}}},
    {"a tolerance too large to square drops the last vertex",
     1e200,
     {{{0, 0}, {10, 0}, {10, 10}}},
     {{{0, 0}, {10, 0}, {0, 0}}}},
};

TEST_F(AreaCursorsTest, TheClosingRuleDropsALastVertexWithinTheToleranceAndNeverLeavesAnEmptyPart) {
    for (const ClosingCase& c : kClosingCases) {
        SCOPED_TRACE(c.name);
        std::vector<Ref<IAreaRing>> holes;
        // Holes start at index 1, as index 0 is the exterior; a case therefore needs at least one
        // ring, even an empty one.
        for (std::size_t r = 1; r < c.rings.size(); ++r) holes.push_back(RingOf(PointsAt(c.rings[r])));
        Ref<IAreaRing> exterior = RingOf(PointsAt(c.rings.front()), holes);

        // The temporary cursor lives to the end of this statement, long enough for the query; the
        // returned polygon is held on its own.
        Ref<Polygon> shape = ShapeOf(*AreaCursor(fakes::Areas({AreaOf(exterior)}), c.tolerance, AreaFields()));
        // An ASSERT in the test body ends the whole test, so later cases do not run after a wrong
        // count; the trace names the case that stopped it.
        ASSERT_EQ(shape->RingCount(), static_cast<Long>(c.parts.size()));
        for (std::size_t r = 0; r < c.parts.size(); ++r) {
            Ref<IRing> part = shape->Ring(static_cast<Long>(r));
            ASSERT_EQ(part->PointCount(), static_cast<Long>(c.parts[r].size())) << "ring " << r;
            for (std::size_t i = 0; i < c.parts[r].size(); ++i) {
                EXPECT_EQ(part->Point(static_cast<Long>(i))->X(), c.parts[r][i].x) << "ring " << r << " vertex " << i;
                EXPECT_EQ(part->Point(static_cast<Long>(i))->Y(), c.parts[r][i].y) << "ring " << r << " vertex " << i;
            }
        }
        EXPECT_TRUE(Dialog().empty());
    }
}

// The failing ring comes last, after the exterior and hole1 have listed their points, so a polygon
// built ring by ring would be left with two good parts. The test wants none.
TEST_F(AreaCursorsTest, ARingThatCannotListItsPointsLeavesThePolygonEmptyNeverCutShort) {
    Ref<fakes::FakeRing> broken = RingOf(hole2);
    broken->pointsFail = true;
    Ref<SvyAreaCursorHelper> cursor =
        AreaCursor(fakes::Areas({AreaOf(RingOf(exterior, {RingOf(hole1), broken}))}), 0.05, AreaFields());
    Ref<Polygon> shape = Polygon::Create();
    // The polygon starts with a ring from elsewhere, so a count of 0 shows that the failed query
    // also cleared what the host passed in.
    Ref<Ring> stale = Ring::Create();
    stale->AddVertex({7, 7});
    shape->AddRing(stale);
    cursor->QueryShape(shape);
    EXPECT_EQ(shape->RingCount(), 0);
    // The failure does not reach the caller as an exception; it is reported to the dialog as error
    // 91, and the test goes on after QueryShape.
    EXPECT_EQ(Dialog(), (std::vector<Text>{Reported("IPlugInCursorHelper_QueryShape", "SvyAreaCursorHelper", "91",
                                                    "Object variable or With block variable not set")}));
}

TEST_F(AreaCursorsTest, AreaPointsWalkEveryRingInPolygonOrderWithTheirAreasObjectId) {
    const Ref<Fields> fields = PointFields();
    Ref<SvyAreaPointCursorHelper> cursor = AreaPointCursor(TwoAreas(), fields);
    Ref<RowBuffer> first = RowBuffer::Create(fields);
    EXPECT_EQ(cursor->QueryValues(first), 0);
    EXPECT_EQ(Shown(*first), (std::vector<Text>{"-", "-", "#0", "#1", "\"1\"", "1", "\"GS\"", "\"\"", "0"}));

    // Each point's shape, with its station as M, the marker included.
    std::vector<PointList> rings = {exterior, hole1, island, hole2, triangle, triangleHole};
    // The rings joined in walk order give 4 + 4 + 3 + 4 points for the first area and 3 + 3 for
    // the second, 21 in all.
    PointList walk;
    for (const PointList& ring : rings) walk.insert(walk.end(), ring.begin(), ring.end());
    for (std::size_t i = 0; i < walk.size(); ++i) {
        SCOPED_TRACE(i);
        Ref<Point> shape = Point::Create();
        cursor->QueryShape(shape);
        EXPECT_TRUE(shape->ZAware());
        EXPECT_TRUE(shape->MAware());
        EXPECT_EQ(shape->X(), walk[i]->X());
        EXPECT_EQ(shape->Y(), walk[i]->Y());
        EXPECT_EQ(shape->Z(), walk[i]->Z());
        // A point without a station gives UndefinedValue itself as M, compared here as an ordinary
        // number, whereas polygon vertices have NaN.
        EXPECT_EQ(shape->M(), walk[i]->Station());
        // No step after the last point, since that one throws and is checked on its own below.
        if (i + 1 < walk.size()) cursor->NextRecord();
    }
    // These two make sure the loop above met both a real station and the undefined marker.
    EXPECT_EQ(walk[0]->Station(), 12.5);
    EXPECT_EQ(walk[1]->Station(), UndefinedValue);
    // Caught by hand instead of with EXPECT_THROW, because the number, source and text are all
    // checked: callers get the end of the records as this exception.
    try {
        cursor->NextRecord();
        ADD_FAILURE() << "no end signal";
    } catch (const ComError& error) {
        EXPECT_EQ(error.Number(), -200010);
        EXPECT_EQ(error.Source(), "SvyAreaPointCursorHelper");
        EXPECT_STREQ(error.what(), "No next record");
    }
    EXPECT_TRUE(cursor->IsFinished());

    // The same walk with its rows, from the start: the island's own ring and the empty hole
    // give nothing.
    cursor->put_OID(Variant(Long{0}));
    const Fetched fetched = FetchRest(*cursor, fields);
    std::vector<Text> areaAndId;
    for (const Ref<RowBuffer>& row : fetched.rows) areaAndId.push_back(Shown(row->Value(2)) + Shown(row->Value(3)));
    // The ids go from 15 straight to 20, where the second area begins, and 90 to 92 are missing.
    EXPECT_EQ(areaAndId, (std::vector<Text>{"#0#1", "#0#2", "#0#3", "#0#4", "#0#5", "#0#6", "#0#7",
                                            "#0#8", "#0#9", "#0#10", "#0#11", "#0#12", "#0#13", "#0#14",
                                            "#0#15", "#1#20", "#1#21", "#1#22", "#1#23", "#1#24", "#1#25"}));
    // Object ids count through all areas without starting again: the second area's first point has
    // id 15, not 0.
    std::vector<Long> oids(21);
    for (Long i = 0; i < 21; ++i) oids[i] = i;
    EXPECT_EQ(fetched.oids, oids);
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(AreaCursorsTest, AreasWithoutAnyPointAreCountedButGiveNoPointRecord) {
    const Ref<Fields> fields = MakeFields({{"AreaOID", FieldTypeSmallInteger}, {"PointId", FieldTypeInteger}});
    // Areas 0 and 2 have no point in any ring and area 3 has points only in its hole. The rows
    // must show area ids 1 and 3, so areas passed over still use up their number, and an empty
    // exterior does not hide its hole.
    Ref<ISurveyAreaIterator> areas = fakes::Areas({AreaOf(RingOf({}, {RingOf({})})), AreaOf(RingOf(triangle)),
                                                   AreaOf(RingOf({})), AreaOf(RingOf({}, {RingOf(hole1)}))});
    std::vector<Text> shown;
    for (const Ref<RowBuffer>& row : FetchRest(*AreaPointCursor(areas, fields), fields).rows) {
        shown.push_back(Shown(row->Value(0)) + Shown(row->Value(1)));
    }
    EXPECT_EQ(shown, (std::vector<Text>{"#1#20", "#1#21", "#1#22", "#3#5", "#3#6", "#3#7", "#3#8"}));

    // With no point anywhere, the cursor is finished as soon as it is initialised.
    EXPECT_TRUE(AreaPointCursor(fakes::Areas({AreaOf(RingOf({}))}), fields)->IsFinished());
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(AreaCursorsTest, FetchByIdStandsOnThatAreaOrPointAndASmallerIdRestartsTheWalk) {
    const Ref<Fields> fields = MakeFields(
        {{"AreaOID", FieldTypeSmallInteger}, {"PointId", FieldTypeInteger}, {"AltName", FieldTypeString}});
    Ref<SvyAreaCursorHelper> areas = AreaCursor(TwoAreas(), UndefinedValue, fields);
    areas->put_OID(Variant(Long{1}));
    EXPECT_EQ(areas->QueryValues(RowBuffer::Create(fields)), 1);
    ExpectParts(*ShapeOf(*areas), {CoordinatesOf(triangle), CoordinatesOf(triangleHole)});

    Ref<SvyAreaPointCursorHelper> points = AreaPointCursor(TwoAreas(), fields);
    // Moves the cursor to the id, checks that QueryValues returns that same id, and gives back the
    // area and point ids as one text.
    const auto stand = [&](Long oid) {
        points->put_OID(Variant(oid));
        Ref<RowBuffer> row = RowBuffer::Create(fields);
        EXPECT_EQ(points->QueryValues(row), oid);
        return Shown(row->Value(0)) + Shown(row->Value(1));
    };
    // The second area's points have object ids 15 to 20, so 17 is its third, with point id 22. The
    // calls then go back to 3, on to 15 and back to 8, the island's first point, so both
    // directions are tried on one cursor.
    EXPECT_EQ(stand(17), "#1#22");
    EXPECT_EQ(stand(3), "#0#4");
    EXPECT_EQ(stand(15), "#1#20");
    EXPECT_EQ(stand(8), "#0#9");
    EXPECT_TRUE(Dialog().empty());

    // Past the last point: reported, finished.
    points->put_OID(Variant(Long{21}));
    EXPECT_EQ(Dialog(),
              (std::vector<Text>{Reported("Let OID", "SvyAreaPointCursorHelper", "-200010", "No next record")}));
    EXPECT_TRUE(points->IsFinished());
}

struct EnvelopeCase {
    const char* name;
    Double xMin, yMin, xMax, yMax;
    // The object ids given: the first record is never tested.
    std::vector<Long> areas;
    // Ids run as in the walk: 0 to 3 exterior, 4 to 7 hole1, 8 to 10 island, 11 to 14 hole2, then
    // 15 to 20 for the second area.
    std::vector<Long> points;
};

// Areas are tested by their surface, points by their place. The envelope 1050 to 1060 by 5 to 15
// lies in the triangle but holds none of its vertices, so area 1 is given and no point besides
// record 0. The one at 1012 to 1015 lies wholly in the triangle's hole, so area 1 is not given.
// The one across the edge holds only (1100, 0), which is point 16.
const EnvelopeCase kEnvelopeCases[] = {
    {"around the second area", 990, -10, 1110, 110, {0, 1}, {0, 15, 16, 17, 18, 19, 20}},
    {"inside the second area", 1050, 5, 1060, 15, {0, 1}, {0}},
    {"across the second area's edge", 1080, -10, 1120, 10, {0, 1}, {0, 16}},
    {"inside the second area's hole", 1012, 12, 1015, 15, {0}, {0}},
    {"around the first area's first hole", 10, 10, 50, 50, {0}, {0, 4, 5, 6, 7, 8, 9, 10}},
    {"far from both", 5000, 5000, 5100, 5100, {0}, {0}},
};

TEST_F(AreaCursorsTest, FetchByEnvelopeGivesTheFirstRecordThenThoseThatMeetTheEnvelope) {
    const Ref<Fields> fields = MakeFields({{"OBJECTID", FieldTypeOID}});
    for (const EnvelopeCase& c : kEnvelopeCases) {
        SCOPED_TRACE(c.name);
        Ref<Envelope> envelope = Envelope::Create();
        envelope->PutCoords(c.xMin, c.yMin, c.xMax, c.yMax);

        // New cursors for each case, so neither the position nor the envelope of the case before
        // carries over.
        Ref<SvyAreaCursorHelper> areas = AreaCursor(TwoAreas(), 0.05, fields);
        // Put after Initialize, when the cursor already stands on record 0; the envelope decides
        // only which records come after it.
        areas->putref_QueryEnvelope(envelope);
        EXPECT_EQ(FetchRest(*areas, fields).oids, c.areas);

        Ref<SvyAreaPointCursorHelper> points = AreaPointCursor(TwoAreas(), fields);
        points->putref_QueryEnvelope(envelope);
        EXPECT_EQ(FetchRest(*points, fields).oids, c.points);
    }
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(AreaCursorsTest, ACursorNeverInitialisedSaysSoInItsOwnWords) {
    Ref<SvyAreaCursorHelper> areas = SvyAreaCursorHelper::Create();
    Ref<SvyAreaPointCursorHelper> points = SvyAreaPointCursorHelper::Create();
    // A cursor without an iterator counts as finished and gives an empty shape, so a host that
    // only reads gets no error.
    EXPECT_TRUE(areas->IsFinished());
    EXPECT_TRUE(points->IsFinished());
    EXPECT_TRUE(ShapeOf(*areas)->IsEmpty());

    areas->put_OID(Variant(Long{0}));
    points->put_OID(Variant(Long{0}));
    // Both cursors use the same message here and differ only in the source; the calls return
    // normally.
    EXPECT_EQ(Dialog(), (std::vector<Text>{Reported("Let OID", "SvyAreaCursorHelper", "-200010",
                                                    "Survey Area Cursor has not been initialized."),
                                           Reported("Let OID", "SvyAreaPointCursorHelper", "-200010",
                                                    "Survey Area Cursor has not been initialized.")}));
    try {
        points->NextRecord();
        ADD_FAILURE() << "nothing raised";
    } catch (const ComError& error) {
        // The number is the same as at the end of the records, so only the text tells a cursor
        // never initialised from one that has run out.
        EXPECT_EQ(error.Number(), -200010);
        EXPECT_EQ(error.Source(), "SvyAreaPointCursorHelper");
        EXPECT_STREQ(error.what(), "No Survey Area Iterator");
    }
    try {
        areas->NextRecord();
        ADD_FAILURE() << "nothing raised";
    } catch (const ComError& error) {
        // The area cursor raises plain error 91 here, not the point cursor's own number and words.
        EXPECT_EQ(error.Number(), 91);
    }
}

TEST_F(AreaCursorsTest, TheFactoryGivesTheAreaCursorTheSourcesTolerance) {
    Ref<QJSurvey> survey = QJSurvey::Create();
    survey->OpenSurvey(TESSALINE_TEST_DATA "/datasource/area-closing.qj");
    ASSERT_EQ(survey->HorizontalAccuracy(), 0.05);
    const Ref<Fields> fields = MakeFields({{"OBJECTID", FieldTypeOID}});

    struct Case {
        Double tolerance;
        // The vertex counts of the two areas' exteriors, closed.
        Long closedPond, openPond;
    };
    // The first exterior has four points, the last within 0.05 of the first: the rule leaves three
    // plus the closing one, 4, and without it there are 4 + 1 = 5. The second exterior's ends lie
    // further apart, so it has 5 either way.
    for (const Case& c : {Case{survey->HorizontalAccuracy(), 4, 5}, Case{UndefinedValue, 5, 5}}) {
        SCOPED_TRACE(c.tolerance);
        Ref<IPlugInCursorHelper> cursor = CreateCursor("Areas", {survey, nullptr, c.tolerance, 0}, {FieldMap({0})});
        // The factory returns the general interface, so the query checks which cursor it really
        // made.
        ASSERT_TRUE(query<SvyAreaCursorHelper>(cursor));
        EXPECT_EQ(ShapeOf(*cursor)->Ring(0)->PointCount(), c.closedPond);
        cursor->NextRecord();
        EXPECT_EQ(ShapeOf(*cursor)->Ring(0)->PointCount(), c.openPond);
    }
    // The closing rule leaves the area points alone.
    Ref<IPlugInCursorHelper> points = CreateCursor("AreaPoints", {survey, nullptr, 0.05, 0}, {FieldMap({0})});
    ASSERT_TRUE(query<SvyAreaPointCursorHelper>(points));
    // Four points from each area make 8, so the point that the polygon drops at this same
    // tolerance still has its own record.
    EXPECT_EQ(FetchRest(*points, fields).oids.size(), 8u);
    EXPECT_TRUE(Dialog().empty());
}

}  // namespace
}  // namespace tesl
