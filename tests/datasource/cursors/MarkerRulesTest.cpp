/*
 * Checks what the cursors over cross sections, profiles and their points write when the survey
 * holds an undefined marker instead of a value. Fake records go in through an iterator, the
 * started cursor stands on the first of them, and QueryValues or QueryShape reads it before
 * NextRecord moves on. The rule differs by class and by field: some fields pass the marker through
 * as the number 0.0001, others turn it into Null. Expected rows are texts in the order of the
 * field list, so the two have to be changed together.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <tessaline/datasource/cursors/SvyCrossSectionCursorHelper.h>
#include <tessaline/datasource/cursors/SvyCrossSectionPointCursorHelper.h>
#include <tessaline/datasource/cursors/SvyProfileCursorHelper.h>
#include <tessaline/datasource/cursors/SvyProfilePointCursorHelper.h>
#include <tessaline/platform/geometry/Point.h>
#include <tessaline/platform/geometry/Polyline.h>
#include "tests/datasource/cursors/CursorFakes.h"
#include "tests/datasource/cursors/CursorFixture.h"

namespace tesl {
namespace {

using fakes::MakePoints;

// A value that is no marker, for the fields set beside the markers.
constexpr Double kValue = 12.5;
constexpr Date kDay{44298.0};  // 2021-04-12

// The values of the record the cursor stands on.
std::vector<Text> ValuesNow(IPlugInCursorHelper& cursor, const Ref<IFields>& fields) {
    // The buffer is new for each call, so a value left by an earlier record cannot hide a field
    // the cursor failed to write.
    Ref<RowBuffer> row = RowBuffer::Create(fields);
    cursor.QueryValues(row);
    return Shown(*row);
}

using MarkerRulesTest = CursorFixture;

// The first section's start, stop and station markers come out as 0.0001, while its dates,
// azimuths, baseline, water surface and references come out as Null. The second has values in just
// those Null fields, which shows that the cursor knows them and that Null came from the record.
TEST_F(MarkerRulesTest, ACrossSectionWritesItsRangeAsIsAndItsOtherMarkersAsNull) {
    Ref<fakes::Section> marked = fakes::SectionThrough(MakePoints(1, {{0, 0, 1}}));
    marked->startX = marked->startY = marked->stopX = marked->stopY = marked->station = UndefinedValue;
    Ref<fakes::Section> valued = fakes::SectionThrough(MakePoints(2, {{0, 0, 1}}));
    valued->waterSurfaceElevation = valued->gridAzimuth = valued->geodeticAzimuth = kValue;
    valued->baselineX = valued->baselineY = kValue;
    valued->surveyDate = valued->waterSurfaceTime = kDay;
    valued->benchmark = fakes::MakeBenchmark("TBM 3");
    valued->gage = fakes::MakeGage("07378810");

    const Ref<Fields> fields = MakeFields({{"StartX", FieldTypeDouble},
                                           {"StartY", FieldTypeDouble},
                                           {"StopX", FieldTypeDouble},
                                           {"StopY", FieldTypeDouble},
                                           {"Station", FieldTypeDouble},
                                           {"SurveyDate", FieldTypeDate},
                                           {"WaterSurfaceTime", FieldTypeDate},
                                           {"WaterSurfaceElevation", FieldTypeDouble},
                                           {"GridAzimuth", FieldTypeDouble},
                                           {"GeodeticAzimuth", FieldTypeDouble},
                                           {"BaselineX", FieldTypeDouble},
                                           {"BaselineY", FieldTypeDouble},
                                           {"Benchmark", FieldTypeString},
                                           {"Gage", FieldTypeString}});
    auto cursor = Started<SvyCrossSectionCursorHelper>(fakes::Sections({marked, valued}), fields);
    EXPECT_EQ(ValuesNow(*cursor, fields),
              (std::vector<Text>{"0.0001", "0.0001", "0.0001", "0.0001", "0.0001", "Null", "Null", "Null", "Null",
                                 "Null", "Null", "Null", "Null", "Null"}));
    cursor->NextRecord();
    // The second section keeps the fake's defaults for its range and station. They are shown as 0,
    // so a plain zero is written as a number and not taken for a missing value.
    EXPECT_EQ(ValuesNow(*cursor, fields),
              (std::vector<Text>{"0", "0", "0", "0", "0", "2021-04-12 00:00:00", "2021-04-12 00:00:00", "12.5", "12.5",
                                 "12.5", "12.5", "12.5", "\"TBM 3\"", "\"07378810\""}));
}

// Start and station go the other way here than in a cross section, where the same markers stay
// 0.0001. The other five fields are left as the fake creates them and come out as Null too.
TEST_F(MarkerRulesTest, AProfileWritesItsUndefinedStartAndStationAsNull) {
    Ref<fakes::Profile> profile = MakeRef<fakes::Profile>();
    profile->points = MakePoints(1, {{0, 0, 1}, {5, 0, 2}});
    profile->startX = profile->startY = profile->station = UndefinedValue;
    const Ref<Fields> fields = MakeFields({{"StartX", FieldTypeDouble},
                                           {"StartY", FieldTypeDouble},
                                           {"Station", FieldTypeDouble},
                                           {"WaterSurfaceElevation", FieldTypeDouble},
                                           {"SurveyDate", FieldTypeDate},
                                           {"WaterSurfaceTime", FieldTypeDate},
                                           {"Benchmark", FieldTypeString},
                                           {"Gage", FieldTypeString}});
    auto cursor = Started<SvyProfileCursorHelper>(fakes::Profiles({profile}), fields);
    EXPECT_EQ(ValuesNow(*cursor, fields), std::vector<Text>(8, "Null"));

    // The polyline is drawn all the same.
    Ref<Polyline> shape = Polyline::Create();
    cursor->QueryShape(shape);
    EXPECT_EQ(shape->PointCount(), 2);
}

// An undefined elevation, range start offset or lateral offset is written as 0.0001, an undefined
// baseline offset as Null. The shape has a rule of its own: Z keeps the marker, while M becomes
// NaN.
TEST_F(MarkerRulesTest, ACrossSectionPointWritesItsOffsetsAsIsButItsBaselineOffsetAsNull) {
    const Ref<Fields> fields = MakeFields({{"PointId", FieldTypeInteger},
                                           {"Elevation", FieldTypeDouble},
                                           {"RangeStartOffset", FieldTypeDouble},
                                           {"LateralOffset", FieldTypeDouble},
                                           {"BaselineOffset", FieldTypeDouble},
                                           {"VAdjustment", FieldTypeDouble}});
    // The fourth value of a point, after x, y and z, is its range start offset: the 10.5 comes
    // back in the third column and as the shape's M. The last two are the lateral and baseline
    // offsets.
    fakes::PointList points = MakePoints(
        1, {{0, 0, UndefinedValue, UndefinedValue, UndefinedValue, UndefinedValue}, {0, 0, 1, 10.5, kValue, kValue}});
    // A point never given its values holds the markers, the id's among them.
    points.push_back(QJSurveyPoint::Create());
    auto cursor = Started<SvyCrossSectionPointCursorHelper>(fakes::Sections({fakes::SectionThrough(points)}), fields);

    EXPECT_EQ(ValuesNow(*cursor, fields), (std::vector<Text>{"#1", "0.0001", "0.0001", "0.0001", "Null", "0"}));
    Ref<Point> shape = Point::Create();
    cursor->QueryShape(shape);
    EXPECT_TRUE(shape->MAware());
    // NaN is unequal even to itself, so a comparison with EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(shape->M()));
    EXPECT_EQ(shape->Z(), UndefinedValue);

    cursor->NextRecord();
    EXPECT_EQ(ValuesNow(*cursor, fields), (std::vector<Text>{"#2", "1", "10.5", "12.5", "12.5", "0"}));
    cursor->QueryShape(shape);
    EXPECT_EQ(shape->M(), 10.5);

    cursor->NextRecord();
    EXPECT_EQ(ValuesNow(*cursor, fields)[0], "#9999999");
}

// A host that reuses one row buffer never sees the previous record's value where this record
// has none.
TEST_F(MarkerRulesTest, AReusedRowGetsNullWhereTheRecordHasNoValue) {
    // The section with both references has to come first, so that the row already holds two texts
    // when the one without them is read. In the other order there would be nothing left over to
    // clear.
    Ref<fakes::Section> withBoth = fakes::SectionThrough(MakePoints(1, {{0, 0, 1}}));
    withBoth->benchmark = fakes::MakeBenchmark("TBM 3");
    withBoth->gage = fakes::MakeGage("07378810");
    Ref<fakes::Section> withNeither = fakes::SectionThrough(MakePoints(2, {{0, 0, 1}}));
    const Ref<Fields> sectionFields = MakeFields({{"Benchmark", FieldTypeString}, {"Gage", FieldTypeString}});
    auto sections = Started<SvyCrossSectionCursorHelper>(fakes::Sections({withBoth, withNeither}), sectionFields);
    Ref<RowBuffer> row = RowBuffer::Create(sectionFields);
    sections->QueryValues(row);
    sections->NextRecord();
    sections->QueryValues(row);
    EXPECT_EQ(Shown(*row), (std::vector<Text>{"Null", "Null"}));

    Ref<fakes::Profile> profile = MakeRef<fakes::Profile>();
    profile->points = MakePoints(1, {{0, 0, 1, 100}, {5, 0, 1, UndefinedValue}});
    const Ref<Fields> pointFields = MakeFields({{"Station", FieldTypeDouble}});
    auto points = Started<SvyProfilePointCursorHelper>(fakes::Profiles({profile}), pointFields);
    // A row belongs to its field list, so the points need a new one. From here on the same buffer
    // serves both points, whose stations are 100 and the marker.
    row = RowBuffer::Create(pointFields);
    points->QueryValues(row);
    EXPECT_EQ(Shown(*row), (std::vector<Text>{"100"}));
    points->NextRecord();
    points->QueryValues(row);
    EXPECT_EQ(Shown(*row), (std::vector<Text>{"Null"}));

    // The point's shape is unaffected.
    Ref<Point> shape = Point::Create();
    points->QueryShape(shape);
    EXPECT_EQ(shape->X(), 5.0);
    // The shape stays without M awareness, whereas the cross section point cursor turns it on.
    EXPECT_FALSE(shape->MAware());
}

// Text held in a single-byte Western encoding comes out as UTF-8, for the section's own
// description and for the name of its benchmark alike. The byte C8 becomes C3 88, B0 becomes C2 B0
// and C9 becomes C3 89, while ASCII letters keep their one byte.
TEST_F(MarkerRulesTest, TextsLeaveAsUtf8) {
    Ref<fakes::Section> section = fakes::SectionThrough(MakePoints(1, {{0, 0, 1}}));
    // A hex escape swallows the hex digits that follow it, so a letter from A to F right after one
    // would change the byte. Here an R, a space and the closing quote end the escapes.
    section->description = "RIVI\xC8RE \xB0 CAF\xC9";
    section->benchmark = fakes::MakeBenchmark("\xC9TANG");
    const Ref<Fields> fields = MakeFields({{"Description", FieldTypeString}, {"Benchmark", FieldTypeString}});
    auto cursor = Started<SvyCrossSectionCursorHelper>(fakes::Sections({section}), fields);
    EXPECT_EQ(ValuesNow(*cursor, fields),
              (std::vector<Text>{"\"RIVI\xC3\x88RE \xC2\xB0 CAF\xC3\x89\"", "\"\xC3\x89TANG\""}));
}

}  // namespace
}  // namespace tesl
