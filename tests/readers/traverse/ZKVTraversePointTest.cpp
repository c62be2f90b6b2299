/*
 * Checks single traverse points: which lines count as a point's header, what each field takes from
 * its group of lines, and what a missing or rejected value leaves behind. The points come from
 * fixture files opened through ZKVTraverse, whose queue collects the problems. Most problems are
 * queued while the file is read, but an unreadable station is reported when Station() is called,
 * so tests drain the queue first to see that report alone. The lifetime tests show that points
 * outlive their reader only through an iterator, and then have nowhere to report to.
 */
#include <tessaline/readers/traverse/ZKVTraversePoint.h>

#include <gtest/gtest.h>

#include <memory>

#include <tessaline/core/parse/NoValue.h>
#include "tests/platform/automation/ErrorNumberOf.h"
#include "tests/readers/traverse/TraverseFiles.h"

namespace tesl {
namespace {

// Decimal degrees from an angle's parts: 178, 22, 41.7 gives 178 + 0.366667 + 0.011583 =
// 178.37825. The parts are simply added, so a negative angle would need all three negative.
Double Dms(Double degrees, Double minutes, Double seconds) {
    return degrees + minutes / 60.0 + seconds / 3600.0;
}

TEST(ZKVTraversePointHeader, AThreeCharacterIdInParentheses) {
    struct Case {
        const char* line;
        bool header;
    };
    // The line must open with a parenthesis, and its first closing one must be the fifth
    // character. So "(1(2)" passes, while "()  )" fails although its fifth character closes too,
    // and "(12) TRAV PT" closes one column early.
    const Case cases[] = {
        {"(001)BM LAF 12 DISK", true}, {"(012)", true},  {"(ABC)", true},  {"(1(2)", true},
        {"(12) TRAV PT", false},       {" (001)", false}, {"(001", false}, {"()  )", false},
        {"", false},                   {"TRAVERSE SUMMARY", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ZKVTraversePoint::IsPointHeader(c.line), c.header);
    }
}

TEST(ZKVTraversePointFields, EachFromItsColumns) {
    auto traverse = OpenTraverseFixture("three-points.27");
    auto point = traverse->TraversePoints()->GetItem(0);
    EXPECT_EQ(point->TraversePointId(), 1);
    EXPECT_EQ(point->AltName(), "BM LAF 12 DISK");
    // Angles are sums of fractions whose last bits depend on the order of the arithmetic, so they
    // are compared with a tolerance; plain decimals must match exactly.
    EXPECT_DOUBLE_EQ(point->BackGeodeticAzimuth(), Dms(178, 22, 41.7));
    EXPECT_EQ(point->ScaleFactor(), 0.99994817);
    EXPECT_DOUBLE_EQ(point->Convergence(), Dms(0, 20, 53.4));
    // The station is the name without its plus sign: "12+50.00" becomes 1250.00.
    EXPECT_EQ(point->Station(), 1250);
    EXPECT_EQ(point->StationName(), "12+50.00");
    EXPECT_DOUBLE_EQ(point->AdjustedAngle(), Dms(91, 15, 30.5));
    EXPECT_EQ(point->AdjustedDistance(), 1250.442);
    EXPECT_DOUBLE_EQ(point->ForwardGeodeticAzimuth(), Dms(358, 22, 41.7));
    EXPECT_EQ(point->PlaneDistance(), 1250.377);
    EXPECT_DOUBLE_EQ(point->PlaneAzimuth(), Dms(359, 4, 52.0));
    EXPECT_EQ(point->Northing(), 512340.118);
    EXPECT_EQ(point->Easting(), 3612875.402);
    EXPECT_DOUBLE_EQ(point->MeasuredAngle(), Dms(91, 15, 28.4));
    EXPECT_EQ(point->MeasuredDistance(), 1250.451);
    EXPECT_DOUBLE_EQ(point->Latitude(), Dms(29, 47, 33.91245));
    EXPECT_DOUBLE_EQ(point->Longitude(), Dms(90, 38, 12.48810));
    EXPECT_TRUE(traverse->Errors()->IsEmpty());
}

TEST(ZKVTraversePointFields, AGroupCutShortKeepsTheMissingLinesAtZero) {
    auto traverse = OpenTraverseFixture("short-group.27");
    auto point = traverse->TraversePoints()->GetItem(1);
    EXPECT_EQ(point->StationName(), "25+00.00");
    EXPECT_EQ(point->Easting(), 3612856.311);
    // The second line was read, so station name and easting are there; what the third line would
    // have held stays 0, not UndefinedValue.
    EXPECT_EQ(point->MeasuredAngle(), 0);
    EXPECT_EQ(point->MeasuredDistance(), 0);
    EXPECT_EQ(point->Latitude(), 0);
    EXPECT_EQ(point->Longitude(), 0);
}

TEST(ZKVTraversePointFields, RejectedValuesAreReportedAtTheirLineAndGiveTheMarkers) {
    auto traverse = OpenTraverseFixture("stations.27");
    auto point = traverse->TraversePoints()->GetItem(1);
    EXPECT_EQ(point->TraversePointId(), UndefinedId);
    // A rejected angle reads as 0, not as an undefined marker, so only the queue tells it from a
    // true zero.
    EXPECT_EQ(point->BackGeodeticAzimuth(), 0);
    EXPECT_EQ(point->ScaleFactor(), UndefinedValue);
    // The second group starts at line 30; fields go to the parsers with their blanks.
    const std::vector<QueuedError> expected = {
        {30, "Invalid Numeric Value : 0A2"},
        {30, ": No value specified for angular attribute."},
        {30, "Invalid Numeric Value :            SF?"},
    };
    EXPECT_EQ(DrainErrors(traverse->Errors()), expected);
}

TEST(ZKVTraversePointStation, PlusAndEqualsSignsGoAndBlanksAreZeros) {
    auto traverse = OpenTraverseFixture("stations.27");
    auto points = traverse->TraversePoints();
    // "1+ 5.00" loses its plus sign and its blank becomes a zero, giving 105.00; below, "12+50=3"
    // loses both signs and gives 12503. StationName keeps the text as written.
    EXPECT_EQ(points->GetItem(0)->Station(), 105);
    EXPECT_EQ(points->GetItem(0)->StationName(), "1+ 5.00");
    EXPECT_EQ(points->GetItem(2)->Station(), 12503);
    EXPECT_EQ(points->GetItem(2)->StationName(), "12+50=3");
}

TEST(ZKVTraversePointStation, AnUnreadableStationIsReportedOnEveryRead) {
    auto traverse = OpenTraverseFixture("stations.27");
    auto point = traverse->TraversePoints()->GetItem(1);
    // Clears the three findings of the reading, so that the queue then holds only what Station()
    // adds.
    DrainErrors(traverse->Errors());
    // The result of a failed parse is not remembered: two calls queue two reports. The message
    // quotes the text after the replacements, so "PI 12+50" appears as PI01250.
    EXPECT_EQ(point->Station(), UndefinedValue);
    EXPECT_EQ(point->Station(), UndefinedValue);
    EXPECT_EQ(point->StationName(), "PI 12+50");
    // At the station's own line, not at the one after the file's last line, where the reader
    // stopped; the reader's line stays.
    const std::vector<QueuedError> expected = {
        {31, "Invalid Numeric Value : PI01250"},
        {31, "Invalid Numeric Value : PI01250"},
    };
    EXPECT_EQ(DrainErrors(traverse->Errors()), expected);
    EXPECT_EQ(traverse->LineNumber(), 38);
}

TEST(ZKVTraversePointStation, WithoutAStationLineTheProblemIsAtThePointsFirstLine) {
    // The file ends after the second group's first line, line 30.
    auto traverse = OpenTraverseFixture("no-station-line.27");
    auto points = traverse->TraversePoints();
    // The cut-off point is still kept; without it GetItem(1) would raise before the station is
    // tested.
    ASSERT_EQ(points->Size(), 2);
    DrainErrors(traverse->Errors());
    // One call on an empty station queues two messages, first for the missing value and then for
    // the empty text that is no number.
    EXPECT_EQ(points->GetItem(1)->Station(), UndefinedValue);
    EXPECT_EQ(points->GetItem(1)->StationName(), "");
    const std::vector<QueuedError> expected = {
        {30, ": No value specified for numeric attribute."},
        {30, "Invalid Numeric Value : "},
    };
    EXPECT_EQ(DrainErrors(traverse->Errors()), expected);
    EXPECT_EQ(traverse->LineNumber(), 31);
}

TEST(ZKVTraversePointLifetime, ReleasingTheTraverseFreesItAndItsPoints) {
    auto traverse = OpenTraverseFixture("three-points.27");
    std::weak_ptr<ZKVTraverse> reader = traverse.weak();
    std::weak_ptr<ITraversePoint> point = traverse->TraversePoints()->GetItem(0).weak();
    ASSERT_FALSE(point.expired());
    // Drops the last strong reference; if a point held its reader strongly, the two would keep
    // each other alive and both checks below would fail.
    traverse.reset();
    EXPECT_TRUE(reader.expired());
    EXPECT_TRUE(point.expired());
}

TEST(ZKVTraversePointLifetime, AnIteratorKeepsThePointsButNotTheReader) {
    auto traverse = OpenTraverseFixture("stations.27");
    std::weak_ptr<ZKVTraverse> reader = traverse.weak();
    // The iterator shares ownership of the points, so they survive the reset below, while their
    // link back to the reader does not keep it alive.
    auto points = traverse->TraversePoints();
    traverse.reset();
    EXPECT_TRUE(reader.expired());
    ASSERT_EQ(points->Size(), 3);
    // A readable station needs no reader, so it still gives its value.
    EXPECT_EQ(points->GetItem(0)->Station(), 105);
    // With the reader gone there is nothing to report an unreadable station to.
    EXPECT_EQ(ErrorNumberOf([&] { points->GetItem(1)->Station(); }), ObjectNotSet);
}

}  // namespace
}  // namespace tesl
