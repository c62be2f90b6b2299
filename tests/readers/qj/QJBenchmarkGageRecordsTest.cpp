/*
 * Reads survey files with benchmark (#V, #T) and gage (#G) records and compares the messages, the
 * benchmarks, the gages and the features that refer to them. These records build on what came
 * before: the current benchmark, book and page, vertical adjustment and gage reading are carried
 * along and picked up by later records. The tests therefore check the order of records as much as
 * their values, including records that come too early, come twice or cannot be read.
 */
#include <gtest/gtest.h>

#include <tessaline/core/model/ICrossSectionIterator.h>
#include <tessaline/core/model/IGageIterator.h>
#include <tessaline/core/model/IMiscShotPointIterator.h>
#include <tessaline/core/model/IVerticalControlIterator.h>
#include <tessaline/platform/automation/DateParts.h>
#include "tests/readers/qj/QJFiles.h"

namespace tesl {
namespace {

using QJBenchmarkGageRecords = QJSurveyFixture;

// Seconds are set to 0, as the expected gage times are given to the minute.
Date At(int year, int month, int day, int hour, int minute) {
    return CombineDateTime(DateSerial(year, month, day), TimeSerial(hour, minute, 0));
}

TEST_F(QJBenchmarkGageRecords, Benchmarks) {
    auto survey = OpenFixture("benchmarks.qj");
    // Each finding is a line number, a second number and the text. In this test the second number
    // is 0 where a duplicate is ignored and 1 where a record is misplaced or unreadable.
    const std::vector<Finding> expected = {
        {4, 1, "Permanent benchmark record must be preceded by #V01 record : 12.5"},
        {7, 1, "Temporary benchmark record must be preceded by #T01 record : GOOD"},
        {11, 0, "Duplicate #V02 record ignored for BM1"},
        {15, 0, "Duplicate #V07 record ignored for BM1"},
        {24, 1, "Invalid Numeric Value : abc"},
        {27, 0, "Duplicate #T06 record ignored forTBM2"},
        {28, 1, "Invalid Benchmark Coordinate for TBM2 : x"},
    };
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);
    // Before any benchmark, #V03 and #V04 give the survey's values; later ones the benchmark's.
    EXPECT_EQ(survey->Epoch(), "1983");
    EXPECT_EQ(survey->VerticalDatum(), "NAVD88");

    // Items turns the iterator into a list that can be counted and indexed; the order tells BM1
    // from TBM2.
    auto benchmarks = Items(survey->VerticalControls());
    ASSERT_EQ(benchmarks.size(), 2u);
    const auto& bm1 = benchmarks[0];
    EXPECT_EQ(bm1->Name(), "BM1");
    EXPECT_TRUE(bm1->IsPermanent());
    EXPECT_EQ(bm1->SurveyDate(), DateSerial(2005, 5, 3));
    EXPECT_EQ(bm1->DocumentedElevation(), 12.5);
    EXPECT_EQ(bm1->MeasuredElevation(), 10.1);
    EXPECT_EQ(bm1->Condition(), "GOOD");
    EXPECT_EQ(bm1->Northing(), 5000);
    EXPECT_EQ(bm1->Easting(), 2000);
    EXPECT_EQ(bm1->Epoch(), "1988");
    // The survey's own NAVD88 is not handed down: a benchmark that is given no datum answers an
    // empty text.
    EXPECT_EQ(bm1->VerticalDatum(), "");
    EXPECT_EQ(bm1->PID(), "AB1234");
    EXPECT_EQ(bm1->LocalMeanSeaLevelRelationship(), 1.5);
    EXPECT_EQ(bm1->MeanLowerLowWaterRelationship(), 0.7);
    EXPECT_EQ(bm1->NationalTidalDatumEpoch(), "1983-2001");
    EXPECT_EQ(bm1->Description(), " BRASS DISK IN CONCRETE");
    EXPECT_EQ(bm1->Adjustment(), 0.25);
    // Taken up again by #V01 after #H10 B2: the book and page follow.
    EXPECT_EQ(bm1->FieldBook(), "B2");

    const auto& tbm2 = benchmarks[1];
    EXPECT_EQ(tbm2->Name(), "TBM2");
    EXPECT_FALSE(tbm2->IsPermanent());
    EXPECT_EQ(tbm2->MeasuredElevation(), 3.3);
    EXPECT_EQ(tbm2->Northing(), UndefinedValue);
    EXPECT_EQ(tbm2->Adjustment(), 0.25);
    // TBM2 stays with B1 and P1, as the later change of book reaches only the benchmark taken up
    // again after it.
    EXPECT_EQ(tbm2->FieldBook(), "B1");
    EXPECT_EQ(tbm2->PageNumber(), "P1");
    EXPECT_EQ(tbm2->Description(), " ON BRIDGE");

    auto shot = survey->MiscShotPoints()->GetNext();
    ASSERT_TRUE(shot);
    // Compares identity, not content: the shot refers to the very object in the survey's list, so
    // whatever later records add to BM1 is seen through the shot as well.
    EXPECT_TRUE(shot->Benchmark().Is(bm1));
    EXPECT_EQ(shot->Point()->VerticalAdjustment(), 0.25);
    EXPECT_EQ(shot->Point()->Z(), 10.25);
}

// A vertical adjustment that cannot be read leaves the one before it (0 at first); only the
// parser reports it.
TEST_F(QJBenchmarkGageRecords, AnUnreadableVerticalAdjustmentKeepsThePreviousOne) {
    auto survey = OpenFixture("vertical-adjustment.qj");
    const std::vector<Finding> expected = {
        {1, 1, "Invalid Numeric Value : abc"},
        {6, 1, "Invalid Numeric Value : x"},
    };
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);
    std::vector<Double> benchmarkAdjustments;
    for (const auto& benchmark : Items(survey->VerticalControls())) {
        benchmarkAdjustments.push_back(benchmark->Adjustment());
    }
    // #V09 gives its value to the current benchmark as well; an unreadable one gives the one before.
    EXPECT_EQ(benchmarkAdjustments, (std::vector<Double>{0.5, 0.5}));
    std::vector<Double> pointAdjustments;
    for (const auto& shot : Items(survey->MiscShotPoints())) {
        pointAdjustments.push_back(shot->Point()->VerticalAdjustment());
    }
    EXPECT_EQ(pointAdjustments, (std::vector<Double>{0, 0.5}));
}

TEST_F(QJBenchmarkGageRecords, Gages) {
    auto survey = OpenFixture("gages.qj");
    // Shared by the #G03 and #G04 messages. A second value there may be a further reading, so the
    // text ends with the value that is dropped; the messages for #G05 to #G07 name no value.
    const Text separate =
        ". (Make sure a separate #G02 record exists for each gage reading) This value will be ignored :";
    const std::vector<Finding> expected = {
        {2, 1, "No previously defined #G02 record for gage record"},
        {8, 0, "Duplicate water surface elevation (#G03) record ignored for STA1" + separate + "3.3"},
        {9, 0, "Duplicate measurement date/time (#G04) record ignored for STA1" + separate + "1000"},
        {11, 0, "Duplicate LMSL (#G05) record ignored for STA1"},
        {13, 0, "Duplicate MLLW (#G06) record ignored for STA1"},
        {15, 0, "Duplicate Coordinates (#G07) record ignored for STA1"},
        {21, 0, "Duplicate gage (name/time/water surface elevation) entry"},
    };
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);

    auto gages = Items(survey->Gages());
    ASSERT_EQ(gages.size(), 2u);
    const auto& sta1 = gages[0];
    EXPECT_EQ(sta1->Name(), "STA1");
    EXPECT_EQ(sta1->Code(), "STAFF");
    EXPECT_EQ(sta1->WaterSurfaceElevation(), 3.2);
    EXPECT_EQ(sta1->MeasurementDate(), At(2005, 5, 3, 9, 30));
    // Records after #G04 complete the committed reading.
    EXPECT_EQ(sta1->LocalMeanSeaLevelReference(), 1.1);
    EXPECT_EQ(sta1->MeanLowerLowWaterReference(), 0.4);
    EXPECT_EQ(sta1->Northing(), 5000);
    EXPECT_EQ(sta1->Easting(), 2000);
    EXPECT_EQ(sta1->Description(), "STAFF GAGE AT BRIDGE");
    ASSERT_TRUE(sta1->Benchmark());
    EXPECT_EQ(sta1->Benchmark()->Name(), "BM1");

    const auto& sta2 = gages[1];
    EXPECT_EQ(sta2->Name(), "STA2");
    EXPECT_EQ(sta2->Code(), "STAFF");
    EXPECT_EQ(sta2->MeasurementDate(), At(2005, 5, 3, 10, 15));
    EXPECT_EQ(sta2->WaterSurfaceElevation(), 2.9);
}

// A gage without its time or water surface elevation is reported at every declaration until
// it has both. A feature declared before the reading was committed keeps the gage object as it
// was then: records after the commit complete the committed copy only.
TEST_F(QJBenchmarkGageRecords, IncompleteGagesAtDeclarations) {
    auto survey = OpenFixture("gage-check.qj");
    const Text incomplete =
        "Invalid gage record. A gage must define a time (#G04) and a water surface elevation (#G03) before the "
        "declaration of a feature record (#X01, #P01, #M01, or #A01).";
    // The first two findings carry the same text, one for each declaration met while the gage was
    // incomplete. The third is about a profile and has nothing to do with the gage.
    const std::vector<Finding> expected = {
        {4, 1, incomplete},
        {7, 1, incomplete},
        {10, 1, "Prior Profile must have at least two points."},
    };
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);
    auto section = survey->CrossSections()->GetNext();
    ASSERT_TRUE(section);
    // The section was declared before the reading was committed, yet it answers both elevation and
    // time, since the gage object it holds was filled in up to the commit.
    EXPECT_EQ(section->WaterSurfaceElevation(), 3.2);
    EXPECT_EQ(section->WaterSurfaceTime(), At(2005, 5, 3, 9, 30));
    // The 1.1 came after the commit, so it is found in the committed copy below and is still
    // undefined in the section's gage.
    EXPECT_EQ(section->Gage()->LocalMeanSeaLevelReference(), UndefinedValue);
    auto committed = survey->Gages()->GetNext();
    EXPECT_FALSE(committed.Is(section->Gage()));
    EXPECT_EQ(committed->LocalMeanSeaLevelReference(), 1.1);
}

}  // namespace
}  // namespace tesl
