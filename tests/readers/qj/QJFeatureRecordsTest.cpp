/*
 * Reads small survey files with the QJ reader and checks two things for each: the findings queued
 * in its error log and the features that came out of it. A test opens its file, drains the
 * findings into a list that is compared whole, so their order and line numbers count as much as
 * their words, and then walks the feature iterators. Points are copied into plain values first, so
 * that one comparison covers a whole section. One test writes its own lines; the others read
 * fixture files.
 */
#include <gtest/gtest.h>

#include <tessaline/core/model/ICrossSectionIterator.h>
#include <tessaline/core/model/IMiscShotPointIterator.h>
#include <tessaline/core/model/IProfileCenterlineIterator.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/platform/automation/DateParts.h>
#include "tests/readers/qj/QJFiles.h"

namespace tesl {
namespace {

using QJFeatureRecords = QJSurveyFixture;

// Seconds are fixed at zero: 2005, 5, 3, 9, 30 gives 9:30:00 on 3 May 2005. The expected water
// surface times carry the day as well, not just the time of day.
Date FeatureAt(int year, int month, int day, int hour, int minute) {
    return CombineDateTime(DateSerial(year, month, day), TimeSerial(hour, minute, 0));
}

// Holds by value what the tests compare of a survey point. Stations and baseline offsets are left
// out, so equality here says nothing about them. The tests fill it by position in braces, so the
// order of the fields matters: x comes before y, although a data line gives the northing first.
struct PointValues {
    Text tag;
    Double x;
    Double y;
    Double z;
    Text code;
    Text codeDescription;
    friend bool operator==(const PointValues&, const PointValues&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PointValues. The code is printed bare and the description in quotes, which makes an empty
// description visible in a failure.
void PrintTo(const PointValues& p, std::ostream* out) {
    *out << p.tag << " (" << p.x << ", " << p.y << ", " << p.z << ") " << p.code << " \"" << p.codeDescription
         << "\"";
}

// Runs the iterator to its end, which GetNext marks with a null, so the iterator passed in is used
// up afterwards.
std::vector<PointValues> Points(const Ref<ISurveyPointIterator>& points) {
    std::vector<PointValues> values;
    while (auto p = points->GetNext()) {
        values.push_back({p->PointTag(), p->X(), p->Y(), p->Z(), p->Code(), p->CodeDescription()});
    }
    return values;
}

TEST_F(QJFeatureRecords, CrossSections) {
    auto survey = OpenFixture("cross-sections.qj");
    const std::vector<Finding> expected = {
        {2, 1, "Range Name (#X02) specified out of order. #X02 records must be recorded after #X01 records."},
        {11, 1,
         "Invalid #X01 data record. #X01 records must contain a StartX, StartY, StopX, StopY, Station, and Name "
         "separated by spaces."},
        {12, 1, "Unexpected error, no data record available in which to put surveyed point"},
        {15, 1, "Invalid survey code: #XAB"},
        {16, 1, "Invalid #X03 Water Surface Time: Invalid time string : 9x"},
        // The last section, with one point, is closed at the end of the file and dropped.
        {16, 1, "Prior Cross-section must have at least two points."},
    };
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);

    auto sections = Items(survey->CrossSections());
    // ASSERT leaves the test here when the count is wrong, so sections[0] below is not reached on
    // an empty list.
    ASSERT_EQ(sections.size(), 1u);
    const auto& section = sections[0];
    EXPECT_EQ(section->StartX(), 1000);
    EXPECT_EQ(section->StartY(), 2000);
    EXPECT_EQ(section->StopX(), 1100);
    EXPECT_EQ(section->StopY(), 2100);
    EXPECT_EQ(section->Station(), 1050);
    EXPECT_EQ(section->AltName(), "RANGE A");
    EXPECT_EQ(section->RangeName(), "R1");
    EXPECT_EQ(section->WaterSurfaceTime(), FeatureAt(2005, 5, 3, 9, 30));
    EXPECT_EQ(section->WaterSurfaceElevation(), 3.25);
    // Collected before the declaration, taken at the section's first point.
    EXPECT_EQ(section->Description(), "NEAR BRIDGE");
    // The points are expected by their place along the range line from 1000, 2000: tag 3 at 1025,
    // 2025 stands before tag 2 at 1050, 2050. Only MH is in the domain table, so the other codes
    // have an empty description.
    const std::vector<PointValues> points = {
        {"1", 1000, 2000, 10.0, "TB,GS", ""},
        {"3", 1025, 2025, 9.75, "MH", "DOMAIN MANHOLE"},
        {"2", 1050, 2050, 9.5, "TB GS", ""},
    };
    EXPECT_EQ(Points(section->Points()), points);
}

// A station that does not read costs the profile its station alone: the finding is queued, the
// profile stays and its station holds the no-value marker. A declaration with only two numbers is
// refused as a whole.
TEST_F(QJFeatureRecords, Profiles) {
    auto survey = OpenFixture("profiles.qj");
    const std::vector<Finding> expected = {
        {2, 1, "Water Surface Time (#P03) specified out of order. #P03 records must be recorded after #P01 records."},
        {3, 1,
         "Water Surface Elevation (#P04) specified out of order. #P04 records must be recorded after #P01 records."},
        // A profile's station is a plain number.
        {5, 1, "Invalid Numeric Value : 10+50"},
        {9, 1, "Invalid #P01 Profile Declaration '100 200'"},
        {11, 1, "Invalid survey code: #PX1"},
        {12, 1, "Prior Profile must have at least two points."},
    };
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);

    auto profiles = Items(survey->ProfileCenterlines());
    ASSERT_EQ(profiles.size(), 1u);
    const auto& profile = profiles[0];
    EXPECT_EQ(profile->StartX(), 100);
    EXPECT_EQ(profile->StartY(), 200);
    EXPECT_EQ(profile->Station(), UndefinedValue);
    EXPECT_EQ(profile->AltName(), "LEVEE");
    EXPECT_EQ(profile->Description(), "ALONG LEVEE");
    EXPECT_EQ(profile->WaterSurfaceTime(), FeatureAt(2005, 5, 3, 14, 30));
    auto points = Points(profile->Points());
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].tag, "1");
    EXPECT_EQ(points[1].tag, "2");
    // Without a baseline the stations count from the start station, which did not read: none
    // is counted from the no-value marker.
    for (const auto& point : Items(profile->Points())) EXPECT_EQ(point->Station(), UndefinedValue);
}

// A description stays in force for each data line after it until another replaces it: shots 1 to 3
// share FENCE CORNER and shot 4 has POST.
TEST_F(QJFeatureRecords, EachMiscDataLineIsAShotWithTheDescriptionOfTheRecordsBeforeIt) {
    auto survey = OpenFixture("misc-shots.qj");
    EXPECT_EQ(DrainFindings(survey->Errors()), std::vector<Finding>{});
    std::vector<Text> shots;
    for (const auto& shot : Items(survey->MiscShotPoints())) {
        // Tag, description and book go into one text per shot, so a shot that is missing, out of
        // order or wrongly described shows in a single comparison.
        shots.push_back(shot->Point()->PointTag() + ":" + shot->Description() + ":" + shot->FieldBook());
    }
    EXPECT_EQ(shots, (std::vector<Text>{"1:FENCE CORNER:B1", "2:FENCE CORNER:B1", "3:FENCE CORNER:B1", "4:POST:B1"}));
    // Asking the survey again gives an iterator that starts at the first shot, although the one
    // above has been run to its end.
    auto first = survey->MiscShotPoints()->GetNext();
    EXPECT_EQ(first->Point()->Code(), "FC");
    EXPECT_EQ(first->Point()->X(), 100);
    EXPECT_EQ(first->Point()->Y(), 500);
}

TEST_F(QJFeatureRecords, APointsCodeIsTheValuesAfterTheFourthJoinedByTheirSeparator) {
    auto survey = Open(tables.Write("codes.qj",
                                    "#X01 0 0 100 0 0+00 A\r\n"
                                    "1,0,10,1,MH\r\n"
                                    "2,0,20,1,TB,,GS ,\r\n"
                                    "3 0 30 1   TB  \tGS\t\r\n"
                                    "4,0,40,1,\r\n"
                                    "5,0,50,1\r\n"));
    EXPECT_TRUE(DrainFindings(survey->Errors()).empty());
    auto sections = Items(survey->CrossSections());
    ASSERT_EQ(sections.size(), 1u);
    const std::vector<PointValues> points = {
        {"1", 10, 0, 1, "MH", "DOMAIN MANHOLE"}, {"2", 20, 0, 1, "TB,,GS ,", ""}, {"3", 30, 0, 1, "TB GS", ""},
        {"4", 40, 0, 1, "", ""},                 {"5", 50, 0, 1, "", ""},
    };
    EXPECT_EQ(Points(sections[0]->Points()), points);
}

// A line without enough values or with a coordinate that is no number costs that line alone,
// reported at its own line; the lines after it in its block are read.
TEST_F(QJFeatureRecords, DataLinesThatCannotBePoints) {
    auto survey = OpenFixture("data-lines.qj");
    const std::vector<Finding> expected = {
        {2, 1, "Non-Numeric Easting Value in Coordinate:17,500.5,,12.3"},
        {5, 1, "Coordinate has less than the minimum # of attributes :17 500.5 200.25"},
        {8, 1, "Non-Numeric Value in Coordinate"},
        {9, 1, "Non-Numeric Northing Value in Coordinate:21,x,2,3"},
        {11, 1, "Non-Numeric Elevation Value in Coordinate:22,1,2,zz"},
        {13, 1, "Invalid Numeric Value : 1e999"},
        {13, 1, "Non-Numeric Value in Coordinate"},
    };
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);
    auto sections = Items(survey->CrossSections());
    ASSERT_EQ(sections.size(), 1u);
    std::vector<Text> tags;
    for (const auto& point : Points(sections[0]->Points())) tags.push_back(point.tag);
    EXPECT_EQ(tags, (std::vector<Text>{"18", "19", "24", "25"}));
}

}  // namespace
}  // namespace tesl
