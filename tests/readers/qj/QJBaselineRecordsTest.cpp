/*
 * Checks how baseline point records are read and what a baseline point answers. The record tests
 * open a file through the fixture, drain its error queue and compare line numbers and texts, then
 * look at the points, so a refused record shows both as a message and as a missing point. The last
 * two tests need no file: they fill a point by hand and ask for its station name and for the
 * traverse values that stay zero.
 */
#include <gtest/gtest.h>

#include <tessaline/core/model/ITraversePoint.h>
#include <tessaline/readers/qj/QJBaselinePoint.h>
#include "tests/platform/system/ScratchFolder.h"
#include "tests/readers/qj/QJFiles.h"

namespace tesl {
namespace {

using QJBaselineRecords = QJSurveyFixture;

TEST_F(QJBaselineRecords, PointsByCommasOrBlanksAndTheOnesThatCannotBeRead) {
    auto survey = OpenFixture("baseline-points.bl");
    // Its #B00 names a file that is not there; the reader looks for it at the end.
    const std::vector<Finding> expected = {
        {4, 1, "Invalid Baseline Point data record :1000,2000"},
        {5, 1, "Invalid Baseline Point data record :a,b,c"},
        {6, 1, "Baseline File Not Found : " + QJFixturePath("LEVEE.BL")},
    };
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);
    struct Values {
        Double easting, northing, station;
        Text altName;
    };
    const Values values[] = {
        {1000, 2000, 0, ""},
        {1000, 2000, 1250, "START POINT"},
        {1100, 2100, 141.42, ""},
    };
    const auto points = survey->BaselinePoints();
    // Stops the test when the counts differ, since the loop indexes both lists with the same i.
    ASSERT_EQ(points->size(), std::size(values));
    for (std::size_t i = 0; i < points->size(); ++i) {
        SCOPED_TRACE(i);
        const auto& point = (*points)[i];
        EXPECT_EQ(point->Easting(), values[i].easting);
        EXPECT_EQ(point->Northing(), values[i].northing);
        EXPECT_EQ(point->Station(), values[i].station);
        EXPECT_EQ(point->AltName(), values[i].altName);
    }
    EXPECT_EQ(survey->BaselinePoints(), points);
}

// A value of a magnitude no survey reaches costs its record alone, reported with the value as
// written; one just short of the bound is read.
TEST_F(QJBaselineRecords, AValueOutOfRangeCostsItsRecord) {
    struct Case {
        const char* record;
        const char* message;
    };
    // Both sides of the bound are here: 9999999999.99 is read with either sign, 10000000000 is
    // refused. In 1e308,x,0 the unreadable x decides, so the record is reported as invalid and not
    // as out of range.
    const Case cases[] = {
        {"1e308,2000,0", "Out of Range Easting Value 1e308 in Baseline Point data record :1e308,2000,0"},
        {"1000 -1e308 0 START", "Out of Range Northing Value -1e308 in Baseline Point data record :1000 -1e308 0 START"},
        {"1000, 2000, 10000000000", "Out of Range Station Value 10000000000 in Baseline Point data record :1000, 2000, "
                                    "10000000000"},
        {"1e308,x,0", "Invalid Baseline Point data record :1e308,x,0"},
        {"9999999999.99,-9999999999.99,9999999999.99", nullptr},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        auto survey = Open(folder.Write("line.bl", JoinedLines({"#B01 0,0,0", Text("#B02 ") + c.record, "#B03 1,1,1"})));
        const std::vector<Finding> findings = DrainFindings(survey->Errors());
        const std::size_t points = survey->BaselinePoints()->size();
        if (c.message) {
            EXPECT_EQ(findings, (std::vector<Finding>{{2, 1, c.message}}));
            EXPECT_EQ(points, 2u);
        } else {
            EXPECT_TRUE(findings.empty());
            EXPECT_EQ(points, 3u);
        }
    }
}

// The station is rounded to 2 decimals before it is split, so a rest never reads 100.
TEST(QJBaselinePoint, StationNameIsHundredsPlusTheRestWithTwoDecimals) {
    struct Case {
        Double station;
        const char* name;
    };
    // Rounding first turns 1299.996 into 1300.00, split as 13 and 00.00; split first, it would
    // give 12 and a rest printed as 100.00. The sign stands even before 0 hundreds, as for -50,
    // but -0.004 rounds to zero and loses it.
    const Case cases[] = {
        {1234.56, "12+34.56"}, {1205.3, "12+05.30"}, {1299.7, "12+99.70"}, {34.5, "0+34.50"},
        {1200, "12+00.00"},    {0, "0+00.00"},       {-50, "-0+50.00"},  {-1250, "-12+50.00"},
        {1299.996, "13+00.00"}, {1299.994, "12+99.99"}, {99.999, "1+00.00"}, {9.996, "0+10.00"},
        {-0.004, "0+00.00"},    {-99.996, "-1+00.00"},
        // Beyond 2^53 a station has no fraction; its rest is still a whole number below 100.
        {7.1e75, "7.1E+73+48.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.station);
        auto point = QJBaselinePoint::Create();
        point->Initialize(1, 2, c.station, "");
        EXPECT_EQ(point->StationName(), c.name);
    }
}

// The point is given a non-zero station and coordinates, so the zeros are its answers as a filled
// point, not those of an empty one.
TEST(QJBaselinePoint, AnglesAndDistancesAreZero) {
    auto point = QJBaselinePoint::Create();
    point->Initialize(1000, 2000, 1250, "START");
    const Ref<ITraversePoint> p = point;
    EXPECT_EQ(p->TraversePointId(), 0);
    for (Double value : {p->AdjustedAngle(), p->AdjustedDistance(), p->BackGeodeticAzimuth(), p->ScaleFactor(),
                         p->Convergence(), p->Latitude(), p->Longitude(), p->MeasuredAngle(), p->MeasuredDistance(),
                         p->ForwardGeodeticAzimuth(), p->PlaneDistance(), p->PlaneAzimuth()}) {
        EXPECT_EQ(value, 0);
    }
}

}  // namespace
}  // namespace tesl
