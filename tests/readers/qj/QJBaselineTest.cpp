/*
 * Opens baseline files through QJBaseline and checks it from two sides: as an ITraverse that
 * answers header values and points, and as an IMonitor over the reader inside it. OpenSurvey comes
 * first and the answers are asked afterwards. Problems found within a file end up in the Errors
 * queue, while a file that cannot be opened raises instead. The last test covers the #B00 record,
 * which can lead from one baseline file to another.
 */
#include <tessaline/readers/qj/QJBaseline.h>

#include <gtest/gtest.h>

#include <tessaline/core/model/ITraversePoint.h>
#include <tessaline/core/model/ITraversePointIterator.h>
#include <tessaline/platform/automation/DateParts.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include "tests/platform/automation/ErrorNumberOf.h"
#include "tests/readers/qj/QJFiles.h"

namespace tesl {
namespace {

// The expected Filename and the not-found message are built with this too, so its path text must
// match what the reader reports, character for character.
Text BaselineFixture(const Text& name) { return Text(TESSALINE_TEST_DATA) + "/baseline/" + name; }

// Create without an argument leaves the following of #B00 switched on. The concrete type is
// returned because callers view it as an ITraverse or as an IMonitor.
Ref<QJBaseline> OpenBaseline(const Text& name) {
    auto baseline = QJBaseline::Create();
    baseline->OpenSurvey(BaselineFixture(name));
    return baseline;
}

using QJBaselineTest = QJSurveyFixture;

TEST_F(QJBaselineTest, AnswersTheHeaderOfItsQJRecordsAsATraverse) {
    const Ref<ITraverse> baseline = OpenBaseline("levee.bl");
    EXPECT_EQ(baseline->JobNumber(), "2005-051");
    EXPECT_EQ(baseline->OriginalFileName(), "LEVEE.BL");
    EXPECT_EQ(baseline->HorizontalDatum(), "NAD83");
    EXPECT_EQ(baseline->HorizontalEpoch(), "1997.0");
    EXPECT_EQ(baseline->HorizontalAccuracy(), 0.05);
    EXPECT_EQ(baseline->HorizontalAccuracyClass(), "");
    EXPECT_EQ(baseline->TraverseDate(), DateSerial(2005, 4, 28));
    EXPECT_EQ(baseline->FieldBook(), "FB 2110");
    EXPECT_EQ(baseline->PageNumber(), "4");
    EXPECT_EQ(baseline->Title(), "LEVEE BASELINE");
    EXPECT_EQ(baseline->Projection(), "1702");
    EXPECT_EQ(baseline->Units(), "US Survey Feet");
    EXPECT_EQ(baseline->Comments(), "SET FROM 2003 CONTROL");
    EXPECT_TRUE(baseline->Errors()->IsEmpty());
}

TEST_F(QJBaselineTest, ListsTheBaselinePointsInFileOrder) {
    const Ref<ITraverse> baseline = OpenBaseline("levee.bl");
    auto points = baseline->TraversePoints();
    // Each of these calls hands out an iterator of its own, while the points behind them are the
    // same objects.
    EXPECT_FALSE(points.Is(baseline->TraversePoints()));
    EXPECT_TRUE(points->GetItem(0).Is(baseline->TraversePoints()->GetItem(0)));
    struct Expected {
        Double northing;
        Double station;
        const char* stationName;
        const char* altName;
    };
    const Expected expected[] = {
        {512200, 1250, "12+50.00", "BL START"},
        {512350, 1299.996, "13+00.00", ""},
        {512500, 1450, "14+50.00", "BL END"},
    };
    ASSERT_EQ(points->Size(), static_cast<Long>(std::size(expected)));
    for (Long i = 0; i < points->Size(); ++i) {
        SCOPED_TRACE(i);
        const auto point = points->GetItem(i);
        EXPECT_EQ(point->Easting(), 3498800);
        EXPECT_EQ(point->Northing(), expected[i].northing);
        // The station keeps its value unrounded: 1299.996 is answered as it is, and only its name
        // becomes 13+00.00.
        EXPECT_EQ(point->Station(), expected[i].station);
        EXPECT_EQ(point->StationName(), expected[i].stationName);
        EXPECT_EQ(point->AltName(), expected[i].altName);
        EXPECT_EQ(point->TraversePointId(), 0);
    }
}

TEST_F(QJBaselineTest, AFileWithoutPointsIsAnEmptyTraverse) {
    const Ref<ITraverse> baseline = OpenBaseline("header-only.bl");
    // Without points there is still an iterator to ask, and its size is 0.
    EXPECT_EQ(baseline->TraversePoints()->Size(), 0);
    EXPECT_EQ(baseline->JobNumber(), "2005-052");
    EXPECT_EQ(baseline->TraverseDate(), UndefinedDate);
}

TEST_F(QJBaselineTest, IsTheMonitorOfItsInnerReader) {
    auto baseline = OpenBaseline("header-only.bl");
    const Ref<IMonitor> monitor = baseline;
    EXPECT_EQ(monitor->Filename(), BaselineFixture("header-only.bl"));
    EXPECT_EQ(monitor->LineNumber(), 2);
    EXPECT_TRUE(monitor->errorQueue().Is(baseline->Errors()));
    // AppendError stamps a message with the line number held at that moment, so 12 replaces the 2
    // left from reading and shows up in the finding.
    monitor->put_LineNumber(12);
    monitor->AppendError("a caller's message");
    EXPECT_EQ(DrainFindings(baseline->Errors()), (std::vector<Finding>{{12, 1, "a caller's message"}}));
}

TEST_F(QJBaselineTest, AFileThatCannotBeOpenedRaises) {
    auto baseline = QJBaseline::Create();
    // The raised error is the only report; nothing is queued beside it.
    EXPECT_EQ(ErrorNumberOf([&] { baseline->OpenSurvey(BaselineFixture("missing.bl")); }), FileNotFound);
    EXPECT_TRUE(baseline->Errors()->IsEmpty());
}

// Opened by itself a baseline file reads the file its #B00 names, one level deep; read for a
// survey it does not.
TEST_F(QJBaselineTest, FollowsItsOwnB00OnlyWhenOpenedByItself) {
    EXPECT_EQ(DrainFindings(OpenBaseline("names-missing.bl")->Errors()),
              (std::vector<Finding>{{3, 1, "Baseline File Not Found : " + BaselineFixture("gone.bl")}}));

    // With Ignore the same missing file gives no message, and two points are still read.
    auto ignoring = QJBaseline::Create(NamedBaseline::Ignore);
    ignoring->OpenSurvey(BaselineFixture("names-missing.bl"));
    EXPECT_TRUE(ignoring->Errors()->IsEmpty());
    EXPECT_EQ(ignoring->TraversePoints()->Size(), 2);

    // Two files that name each other: reading one reads the other once and stops there.
    auto ping = OpenBaseline("ping.bl");
    EXPECT_TRUE(ping->Errors()->IsEmpty());
    EXPECT_EQ(ping->TraversePoints()->Size(), 2);
}

}  // namespace
}  // namespace tesl
