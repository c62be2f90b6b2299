#include <tessaline/readers/traverse/ZKVTraverse.h>

#include <gtest/gtest.h>

#include <tessaline/core/parse/NoValue.h>
#include <tessaline/platform/automation/DateParts.h>
#include "tests/platform/automation/ErrorNumberOf.h"
#include "tests/readers/traverse/TraverseFiles.h"

namespace tesl {
namespace {

struct HeaderCase {
    const char* file;
    const char* horizontalDatum;
    const char* projection;
    Date traverseDate;
    std::vector<QueuedError> errors;
};

TEST(ZKVTraverseHeader, DatumZoneAndDateByTheirRules) {
    const HeaderCase cases[] = {
        {"header-only.27", "NAD83", "1702", DateSerial(2021, 3, 15), {}},
        {"nad27.83", "NAD27", "1702", DateSerial(1998, 3, 15), {}},
        {"unrecognised.27",
         "",
         "",
         UndefinedDate,
         {{14, "Unrecognized horizontal datum : HORIZONTAL DATUM: NAD 27"},
          {16, "Unrecognized state plane zone : STATE PLANE ZONE: Louisiana South"}}},
        {"other-zone.27",
         "NAD83",
         "",
         DateSerial(2021, 3, 15),
         {{16, "Unrecognized state plane zone : STATE PLANE ZONE: TEXAS SOUTH CENTRAL (4204)"}}},
        // The file ends before the datum and zone lines: nothing to recognise, nothing reported.
        {"short-header.27", "", "", DateSerial(2021, 3, 15), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto traverse = OpenTraverseFixture(c.file);
        EXPECT_EQ(traverse->JobNumber(), "2021-044 BAYOU LAFOURCHE CONTROL");
        EXPECT_EQ(traverse->Title(), "BAYOU LAFOURCHE BASELINE CONTROL TRAVERSE");
        EXPECT_EQ(traverse->FieldBook(), "FB 2107 PAGES 12-19");
        EXPECT_EQ(traverse->HorizontalDatum(), c.horizontalDatum);
        EXPECT_EQ(traverse->Projection(), c.projection);
        EXPECT_EQ(traverse->TraverseDate(), c.traverseDate);
        EXPECT_EQ(DrainErrors(traverse->Errors()), c.errors);
        EXPECT_EQ(traverse->TraversePoints()->Size(), 0);
    }
}

TEST(ZKVTraverseHeader, FindingsCarryTheFileAndTheDefaultSeverity) {
    auto traverse = OpenTraverseFixture("other-zone.27");
    auto error = traverse->Errors()->Pop();
    EXPECT_EQ(error->Filename(), TraverseFixture("other-zone.27"));
    EXPECT_EQ(error->severity(), 1);
    EXPECT_TRUE(traverse->Errors()->IsEmpty());
}

TEST(ZKVTraversePoints, GroupsUpToTheFirstLineThatStartsNone) {
    struct Case {
        const char* file;
        std::vector<Long> ids;
    };
    const Case cases[] = {
        {"three-points.27", {1, 2, 3}},       // the summary block after the groups is not read
        {"point-headers.27", {12}},           // "(12) " ends the points; the group after it is lost
        {"short-group.27", {1, 2}},           // a group cut short by the end of the file still counts
        {"levee-control.83", {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto traverse = OpenTraverseFixture(c.file);
        auto points = traverse->TraversePoints();
        std::vector<Long> ids;
        while (auto point = points->GetNext()) ids.push_back(point->TraversePointId());
        EXPECT_EQ(ids, c.ids);
        EXPECT_TRUE(traverse->Errors()->IsEmpty());
    }
}

TEST(ZKVTraversePoints, EveryCallHandsOutANewIteratorOverTheSamePoints) {
    auto traverse = OpenTraverseFixture("three-points.27");
    auto first = traverse->TraversePoints();
    auto second = traverse->TraversePoints();
    EXPECT_FALSE(first.Is(second));
    first->GetNext();
    EXPECT_TRUE(second->GetNext().Is(first->GetItem(0)));
    EXPECT_TRUE(first->GetNext().Is(second->GetNext()));
}

TEST(ZKVTraverseFile, AFileThatCannotBeOpenedRaisesToTheCaller) {
    auto traverse = ZKVTraverse::Create();
    EXPECT_EQ(ErrorNumberOf([&] { traverse->OpenTraverse(TraverseFixture("missing.27")); }), FileNotFound);
}

TEST(ZKVTraverseFile, ARealisticTraverse) {
    const Text path = TraverseFixture("levee-control.83");
    auto traverse = OpenTraverseFixture("levee-control.83");
    EXPECT_EQ(traverse->JobNumber(), "2021-044 BAYOU LAFOURCHE LEVEE CONTROL");
    EXPECT_EQ(traverse->OriginalFileName(), path);
    EXPECT_EQ(traverse->HorizontalDatum(), "NAD83");
    EXPECT_EQ(traverse->HorizontalEpoch(), "");
    EXPECT_EQ(traverse->HorizontalAccuracy(), UndefinedValue);
    EXPECT_EQ(traverse->HorizontalAccuracyClass(), "");
    EXPECT_EQ(traverse->TraverseDate(), DateSerial(2021, 3, 15));
    EXPECT_EQ(traverse->FieldBook(), "FB 2107 PAGES 12-19");
    EXPECT_EQ(traverse->PageNumber(), "");
    EXPECT_EQ(traverse->Title(), "LAFOURCHE LEVEE BASELINE CONTROL TRAVERSE");
    EXPECT_EQ(traverse->Projection(), "1702");
    EXPECT_EQ(traverse->Units(), "Feet");
    EXPECT_EQ(traverse->Comments(), "");
    EXPECT_TRUE(traverse->Errors()->IsEmpty());

    auto points = traverse->TraversePoints();
    ASSERT_EQ(points->Size(), 8);
    const Double stations[] = {0, 1250.38, 2500.18, 4182.16, 5584.71, 6572.75, 8103.46, 9280.67};
    for (Long i = 0; i < 8; ++i) EXPECT_EQ(points->GetItem(i)->Station(), stations[i]) << "point " << i;

    auto fifth = points->GetItem(4);
    EXPECT_EQ(fifth->AltName(), "TRAV PT 5 CHENI\xC8RE ROD");  // the file's own 8-bit text
    EXPECT_EQ(fifth->StationName(), "55+84.71");
    EXPECT_EQ(fifth->Northing(), 517420.389);
    EXPECT_EQ(fifth->Easting(), 3615031.359);
    EXPECT_EQ(traverse->LineNumber(), 26 + 8 * 4);
}

}  // namespace
}  // namespace tesl
