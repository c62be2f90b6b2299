/*
 * Pins down how a gage record holds its values, gathers its description, clones itself and
 * compares with another gage, and how the gage iterator walks a list. The gage tests that need
 * filled records build them afresh from one helper, so a test can alter a record and compare it
 * with an untouched twin. The iterator is filled once from a vector and then read by position or
 * in sequence, and the two ways of reading do not disturb each other.
 */
#include <tessaline/readers/entities/QJGage.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <tessaline/readers/entities/QJGageIterator.h>
#include <tessaline/readers/entities/QJVerticalControl.h>
#include <tessaline/readers/entities/QJWeather.h>
#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

// Each call gives a separate object with the same values, so two results are equal by content but
// never the same object. The benchmark is left empty for the tests that need to set it.
Ref<QJGage> FullGage() {
    Ref<QJGage> g = QJGage::Create();
    g->put_Code("STAFF");
    g->put_LocalMeanSeaLevelReference(1.5);
    g->put_Easting(3200000.5);
    g->put_MeanLowerLowWaterReference(-0.5);
    g->put_MeasurementDate(Date(40000.375));
    g->put_Name("G-12");
    g->put_WaterSurfaceElevation(4.25);
    g->put_Northing(700000.25);
    g->put_FieldBook("FB12");
    g->put_PageNumber("7");
    g->AddDescription("Staff gage");
    // The leading blank must survive as the gap between the words, while the two trailing ones
    // must not show when the description is read.
    g->AddDescription(" at bridge  ");
    return g;
}

TEST(QJGageTest, NewGageHoldsTheNoValueMarkers) {
    const Ref<QJGage> g = QJGage::Create();
    EXPECT_EQ(g->WaterSurfaceElevation(), UndefinedValue);
    EXPECT_EQ(g->MeasurementDate(), UndefinedDate);
    EXPECT_EQ(g->Northing(), UndefinedValue);
    EXPECT_EQ(g->LocalMeanSeaLevelReference(), UndefinedValue);
    EXPECT_EQ(g->Description(), "");
    EXPECT_FALSE(g->Benchmark());
}

TEST(QJGageTest, DescriptionGathersPiecesAndDropsTrailingBlanks) {
    const Ref<QJGage> g = FullGage();
    EXPECT_EQ(g->Description(), "Staff gage at bridge");
    g->ClearDescription();
    EXPECT_EQ(g->Description(), "");
}

TEST(QJGageTest, CloneSharesTheBenchmarkAndCopiesTheRest) {
    const Ref<QJGage> source = FullGage();
    source->put_Benchmark(QJVerticalControl::Create());
    const Ref<QJGage> copy = source->Clone();
    // Is compares identity: both gages must refer to one benchmark object, not to two equal ones.
    EXPECT_TRUE(copy->Benchmark().Is(source->Benchmark()));
    EXPECT_EQ(copy->Description(), "Staff gage at bridge");
    EXPECT_EQ(copy->Northing(), 700000.25);
    EXPECT_TRUE(copy->Equals(source));
    // The copy's description is its own.
    copy->AddDescription("!");
    EXPECT_EQ(source->Description(), "Staff gage at bridge");
    // The clone took over the trimmed text, so "!" follows the last letter directly, without the
    // two blanks the source was given.
    EXPECT_EQ(copy->Description(), "Staff gage at bridge!");
}

TEST(QJGageTest, TheSourceGoesOnWithItsOwnDescriptionAfterAClone) {
    const Ref<QJGage> source = FullGage();
    const Ref<QJGage> copy = source->Clone();
    source->AddDescription("on pier");
    // Trimming happens on reading, not on adding. The source still holds "Staff gage at bridge  ",
    // so the two blanks come back to light once more text follows them.
    EXPECT_EQ(source->Description(), "Staff gage at bridge  on pier");
    EXPECT_EQ(copy->Description(), "Staff gage at bridge");
    // Clearing the source must not reach the copy, which would happen if the two shared one text
    // buffer.
    source->ClearDescription();
    EXPECT_EQ(copy->Description(), "Staff gage at bridge");
}

TEST(QJGageTest, EqualityLeavesOutNorthingOnly) {
    struct Case {
        const char* change;
        std::function<void(QJGage&)> apply;
        bool equal;
    };
    // Each row alters one property of a full gage. Small differences count: the date row drops
    // only the time of day (40000.375 to 40000), the elevation row goes from 4.25 to 4.26, and the
    // name row changes only the case of a letter. Northing alone may differ without making the
    // gages unequal.
    const Case cases[] = {
        {"Northing", [](QJGage& g) { g.put_Northing(1); }, true},
        {"Easting", [](QJGage& g) { g.put_Easting(1); }, false},
        {"LocalMeanSeaLevelReference", [](QJGage& g) { g.put_LocalMeanSeaLevelReference(0); }, false},
        {"MeanLowerLowWaterReference", [](QJGage& g) { g.put_MeanLowerLowWaterReference(0); }, false},
        {"MeasurementDate", [](QJGage& g) { g.put_MeasurementDate(Date(40000)); }, false},
        {"WaterSurfaceElevation", [](QJGage& g) { g.put_WaterSurfaceElevation(4.26); }, false},
        {"Name in another case", [](QJGage& g) { g.put_Name("g-12"); }, false},
        {"Code", [](QJGage& g) { g.put_Code("WIRE"); }, false},
        {"FieldBook", [](QJGage& g) { g.put_FieldBook(""); }, false},
        {"PageNumber", [](QJGage& g) { g.put_PageNumber("8"); }, false},
        {"Description", [](QJGage& g) { g.AddDescription("x"); }, false},
        {"Benchmark on one side", [](QJGage& g) { g.put_Benchmark(QJVerticalControl::Create()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const Ref<QJGage> changed = FullGage();
        c.apply(*changed);
        EXPECT_EQ(FullGage()->Equals(changed), c.equal);
    }
    // An object of another type and an empty reference give a plain false, not an error.
    EXPECT_FALSE(FullGage()->Equals(QJWeather::Create()));
    EXPECT_FALSE(FullGage()->Equals({}));
}

TEST(QJGageTest, GagesWithBenchmarksMatchByBenchmarkEquality) {
    const auto benchmark = [](const char* name) {
        Ref<QJVerticalControl> b = QJVerticalControl::Create();
        b->put_Name(name);
        return b;
    };
    const Ref<QJGage> a = FullGage();
    const Ref<QJGage> b = FullGage();
    a->put_Benchmark(benchmark("BM 1"));
    // First both gages hold the same benchmark object, then two objects with the same name. Both
    // must match, so identity is not required; a different name breaks the match.
    b->put_Benchmark(a->Benchmark());
    EXPECT_TRUE(a->Equals(b));
    b->put_Benchmark(benchmark("BM 1"));
    EXPECT_TRUE(a->Equals(b));
    b->put_Benchmark(benchmark("BM 2"));
    EXPECT_FALSE(a->Equals(b));
}

TEST(QJGageIteratorTest, ListsTheGagesInOrderCountingFromOne) {
    std::vector<Ref<QJGage>> gages;
    for (const char* name : {"G2", "G1"}) {
        gages.push_back(QJGage::Create());
        gages.back()->put_Name(name);
    }
    const Ref<QJGageIterator> iterator = QJGageIterator::Create();
    iterator->InitGages(gages);
    ASSERT_EQ(iterator->Size(), 2);
    // Positions run from 1 here, so 0 is already out of range, whereas the shot point and survey
    // point iterators in the neighboring tests start at 0.
    EXPECT_EQ(iterator->GetItem(1)->Name(), "G2");
    EXPECT_EQ(iterator->GetItem(2)->Name(), "G1");
    EXPECT_EQ(ErrorNumberOf([&] { iterator->GetItem(0); }), SubscriptOutOfRange);
    // Reading by position has not moved the cursor: the first GetNext still gives the first gage.
    EXPECT_EQ(iterator->GetNext()->Name(), "G2");
    // Copied: a gage added to the list later is not listed.
    gages.push_back(QJGage::Create());
    EXPECT_EQ(iterator->Size(), 2);
}

}  // namespace
}  // namespace tesl
