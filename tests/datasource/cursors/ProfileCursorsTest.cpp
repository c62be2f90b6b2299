/*
 * Checks the profile cursor and the profile point cursor against the example survey, whose one
 * profile is a thalweg of nine points. The first gives one record with a polyline, the second one
 * record for each point, and both are started from the survey's profile iterator. The fixture
 * holds a separate iterator over the same points, which the tests walk in step with the cursor to
 * get the expected coordinates and stations. At the end of the records NextRecord throws and the
 * cursor counts as finished.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <tessaline/core/model/IProfileCenterlineIterator.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/datasource/cursors/SvyProfileCursorHelper.h>
#include <tessaline/datasource/cursors/SvyProfilePointCursorHelper.h>
#include <tessaline/platform/geometry/Envelope.h>
#include <tessaline/platform/geometry/Point.h>
#include <tessaline/platform/geometry/Polyline.h>
#include "tests/datasource/cursors/CursorFixture.h"

namespace tesl {
namespace {

Ref<Fields> ProfileFields() {
    return MakeFields({{"OBJECTID", FieldTypeOID},
                       {"Shape", FieldTypeGeometry},
                       {"StartX", FieldTypeDouble},
                       {"StartY", FieldTypeDouble},
                       {"Station", FieldTypeDouble},
                       {"AltName", FieldTypeString},
                       {"Description", FieldTypeString},
                       {"FieldBook", FieldTypeString},
                       {"PageNumber", FieldTypeString},
                       {"SurveyDate", FieldTypeDate},
                       {"WaterSurfaceTime", FieldTypeDate},
                       {"WaterSurfaceElevation", FieldTypeDouble},
                       {"Benchmark", FieldTypeString},
                       {"Gage", FieldTypeString}});
}

Ref<Fields> ProfilePointFields() {
    return MakeFields({{"OBJECTID", FieldTypeOID},
                       {"Shape", FieldTypeGeometry},
                       {"ProfileOID", FieldTypeInteger},
                       {"PointId", FieldTypeInteger},
                       {"PointTag", FieldTypeString},
                       {"Station", FieldTypeDouble},
                       {"Elevation", FieldTypeDouble},
                       {"Code", FieldTypeString},
                       {"CodeDef", FieldTypeString},
                       {"VAdjustment", FieldTypeDouble}});
}

class ProfileCursorsTest : public CursorFixture {
protected:
    void SetUp() override {
        CursorFixture::SetUp();
        // The survey has to be open before its profile is asked for. Googletest builds a new
        // fixture for each test, so each one walks the points from the first.
        survey = OpenExample();
        Ref<IProfileCenterlineIterator> profiles = survey->ProfileCenterlines();
        thalweg = profiles->GetNext()->Points();
    }

    template <class Cursor>
    Ref<Cursor> Started(const Ref<IFields>& fields) {
        // The survey is asked for its profiles anew on each call, so several cursors in one test
        // start at the first record independently. The point cursor takes the same iterator and
        // reaches its points through the profile.
        Ref<Cursor> cursor = Cursor::Create();
        cursor->put_FieldMap(WantEvery(fields));
        cursor->Initialize(survey->ProfileCenterlines(), 0);
        return cursor;
    }

    Ref<ISurvey> survey;
    // The points of the survey's one profile, the thalweg.
    Ref<ISurveyPointIterator> thalweg;
};

TEST_F(ProfileCursorsTest, FetchAllGivesTheProfileWithItsFieldsAndAStationedPolyline) {
    const Ref<Fields> fields = ProfileFields();
    Ref<SvyProfileCursorHelper> cursor = Started<SvyProfileCursorHelper>(fields);

    Ref<Polyline> shape = Polyline::Create();
    cursor->QueryShape(shape);
    EXPECT_TRUE(shape->ZAware());
    EXPECT_TRUE(shape->MAware());
    ASSERT_EQ(shape->PointCount(), 9);
    for (Long i = 0; i < 9; ++i) {
        Ref<ISurveyPoint> point = thalweg->GetNext();
        Ref<IPoint> vertex = shape->Point(i);
        EXPECT_EQ(vertex->X(), point->X());
        EXPECT_EQ(vertex->Y(), point->Y());
        EXPECT_EQ(vertex->Z(), point->Z());
        // The station becomes the vertex's M, which makes the line measurable along its length.
        EXPECT_EQ(vertex->M(), point->Station());
    }
    // A literal from the survey file, because the loop compares the cursor with the survey's own
    // points and could not notice a value that is wrong in both.
    EXPECT_EQ(shape->Point(8)->Z(), -7.21);

    // QueryShape did not move the cursor, so the remaining records still begin with 0.
    const Fetched fetched = FetchRest(*cursor, fields);
    ASSERT_EQ(fetched.oids, (std::vector<Long>{0}));
    // The texts follow the order of ProfileFields. This profile has a benchmark but no gage, hence
    // the Null in the last column.
    EXPECT_EQ(Shown(*fetched.rows[0]),
              (std::vector<Text>{"-", "-", "3433069.47", "665301.69", "101.98", "\"THALWEG\"",
                                 "\"AMITE RIVER THALWEG\"", "\"FB 388\"", "\"14\"", "2021-04-12 11:40:00",
                                 "2021-04-12 11:40:00", "4.19", "\"TBM 3\"", "Null"}));
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(ProfileCursorsTest, FetchAllGivesEveryPointAsAZAwarePointWithoutM) {
    const Ref<Fields> fields = ProfilePointFields();
    Ref<SvyProfilePointCursorHelper> cursor = Started<SvyProfilePointCursorHelper>(fields);
    for (Long oid = 0; oid < 9; ++oid) {
        SCOPED_TRACE(oid);
        Ref<ISurveyPoint> point = thalweg->GetNext();
        Ref<RowBuffer> row = RowBuffer::Create(fields);
        EXPECT_EQ(cursor->QueryValues(row), oid);
        // The points are numbered from 201, so object id 0 is point 201 and object id 8 is point
        // 209. The #0 in the third column is the object id of the profile they belong to.
        EXPECT_EQ(Shown(*row), (std::vector<Text>{"-", "-", "#0", "#" + FormatLong(201 + oid),
                                                  "\"" + FormatLong(201 + oid) + "\"", FormatNumber(point->Station()),
                                                  FormatNumber(point->Z()), "\"CL\"", "\"CHANNEL CENTER LINE\"", "0"}));
        Ref<Point> shape = Point::Create();
        cursor->QueryShape(shape);
        EXPECT_TRUE(shape->ZAware());
        // Unlike the profile's polyline, a single point carries no M; its station is found in the
        // Station column.
        EXPECT_FALSE(shape->MAware());
        EXPECT_EQ(shape->X(), point->X());
        EXPECT_EQ(shape->Y(), point->Y());
        EXPECT_EQ(shape->Z(), point->Z());
        EXPECT_TRUE(std::isnan(shape->M()));
        // Stays on the last point, so that the NextRecord after the loop is the call that runs off
        // the end.
        if (oid < 8) cursor->NextRecord();
    }
    EXPECT_THROW(cursor->NextRecord(), ComError);
    EXPECT_TRUE(cursor->IsFinished());
}

TEST_F(ProfileCursorsTest, FetchByIdAndByEnvelope) {
    const Ref<Fields> fields = MakeFields({{"OBJECTID", FieldTypeOID}, {"PointId", FieldTypeInteger}});
    Ref<SvyProfilePointCursorHelper> byId = Started<SvyProfilePointCursorHelper>(fields);
    byId->put_OID(Variant(Long{4}));
    Ref<RowBuffer> row = RowBuffer::Create(fields);
    EXPECT_EQ(byId->QueryValues(row), 4);
    // Object id 4 is the fifth point: 201 + 4 = 205.
    EXPECT_EQ(Shown(*row), (std::vector<Text>{"-", "#205"}));

    // Around the points 206 to 209 (X 3433171.89 to 3433220.47, Y 666302.82 to 666899.52).
    Ref<Envelope> downstream = Envelope::Create();
    downstream->PutCoords(3433150, 666200, 3433250, 667000);
    Ref<SvyProfilePointCursorHelper> byEnvelope = Started<SvyProfilePointCursorHelper>(fields);
    byEnvelope->putref_QueryEnvelope(downstream);
    // Object ids 5 to 8 are the points 206 to 209. Object id 0 comes first because the cursor
    // already stood on it when the envelope was set, and the envelope acts from the next move on.
    EXPECT_EQ(FetchRest(*byEnvelope, fields).oids, (std::vector<Long>{0, 5, 6, 7, 8}));

    // The profile's line runs through the envelope and out of it.
    Ref<SvyProfileCursorHelper> profiles = Started<SvyProfileCursorHelper>(fields);
    profiles->putref_QueryEnvelope(downstream);
    EXPECT_EQ(FetchRest(*profiles, fields).oids, (std::vector<Long>{0}));
    EXPECT_TRUE(Dialog().empty());
}

}  // namespace
}  // namespace tesl
