/*
 * Checks a benchmark's defaults, copying, description building and equality, then the iterator
 * that lists benchmarks. FullBenchmark supplies the same filled object on each call, so a test can
 * change one field and compare the result with an unchanged one. Equality covers the identifying
 * and measured values and leaves out the descriptive ones, and an error raised while comparing
 * becomes a dialog and the answer false. The iterator is filled from a dictionary, rewound with
 * Initialize and walked with GetNext, or read by position with GetItem.
 */
#include <tessaline/readers/entities/QJVerticalControl.h>

#include <gtest/gtest.h>

#include <functional>

#include <tessaline/readers/entities/QJCrewMember.h>
#include <tessaline/readers/entities/QJVerticalControlIterator.h>
#include "tests/core/errors/RecordingFixture.h"
#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

// A benchmark with every field set to a value of its own.
Ref<QJVerticalControl> FullBenchmark() {
    Ref<QJVerticalControl> b = QJVerticalControl::Create();
    b->put_Condition("GOOD");
    b->put_FieldBook("FB12");
    b->put_PageNumber("34");
    b->put_Adjustment(0.02);
    // The half is a time of day, noon on day 40000. The equality table changes it to 40000.25, the
    // same day at six in the morning, to show that the time counts too.
    b->put_SurveyDate(Date(40000.5));
    b->put_Description("Disk in bridge abutment");
    b->put_DocumentedElevation(12.345);
    b->put_Epoch("1991");
    b->put_Easting(3200000.5);
    b->put_Permanent(true);
    b->put_MeasuredElevation(12.35);
    b->put_LocalMeanSeaLevelRelationship(0.5);
    b->put_MeanLowerLowWaterRelationship(-0.25);
    b->put_Name("BM 7");
    b->put_PID("AB1234");
    b->put_Northing(700000.25);
    b->put_NationalTidalDatumEpoch("1983-2001");
    b->put_VerticalDatum("NAVD88");
    return b;
}

TEST(QJVerticalControlTest, NewBenchmarkHoldsTheNoValueMarkers) {
    const Ref<QJVerticalControl> b = QJVerticalControl::Create();
    EXPECT_FALSE(b->IsPermanent());
    EXPECT_EQ(b->Adjustment(), 0);
    EXPECT_EQ(b->SurveyDate(), UndefinedDate);
    // These values start at UndefinedValue, whereas the adjustment starts at a plain 0, since no
    // adjustment is a valid amount.
    for (const Double value : {b->Northing(), b->Easting(), b->DocumentedElevation(), b->MeasuredElevation(),
                               b->LocalMeanSeaLevelRelationship(), b->MeanLowerLowWaterRelationship()}) {
        EXPECT_EQ(value, UndefinedValue);
    }
    EXPECT_EQ(b->Name(), "");
}

TEST(QJVerticalControlTest, CloneCopiesAllButTheSurveyDate) {
    const Ref<QJVerticalControl> source = FullBenchmark();
    const Ref<QJVerticalControl> copy = source->Clone();
    EXPECT_EQ(copy->SurveyDate(), UndefinedDate);
    EXPECT_EQ(copy->Name(), "BM 7");
    EXPECT_EQ(copy->Condition(), "GOOD");
    EXPECT_EQ(copy->PID(), "AB1234");
    EXPECT_EQ(copy->Northing(), 700000.25);
    EXPECT_EQ(copy->Easting(), 3200000.5);
    EXPECT_EQ(copy->Adjustment(), 0.02);
    EXPECT_TRUE(copy->IsPermanent());
    EXPECT_EQ(copy->NationalTidalDatumEpoch(), "1983-2001");
    EXPECT_EQ(copy->Description(), "Disk in bridge abutment");
    EXPECT_FALSE(source->Equals(copy));

    // Equality compares the survey date, so the copy differs from its source until the source's
    // date is cleared as well. The match that follows shows that no other compared field was lost
    // in the clone.
    source->put_SurveyDate(UndefinedDate);
    EXPECT_TRUE(source->Equals(copy));
}

// Each description record adds a blank and its text, so a first description begins with a blank.
TEST(QJVerticalControlTest, ExtendDescriptionAddsABlankAndTheText) {
    const Ref<QJVerticalControl> b = QJVerticalControl::Create();
    b->ExtendDescription("BRASS DISK");
    b->ExtendDescription("");
    b->ExtendDescription("IN CONCRETE");
    // The empty record still adds its blank, which together with the blank before "IN CONCRETE"
    // makes two in a row.
    EXPECT_EQ(b->Description(), " BRASS DISK  IN CONCRETE");
    b->put_Description("SET");
    b->ExtendDescription("1991");
    EXPECT_EQ(b->Description(), "SET 1991");
}

// Each row changes one field of a full benchmark and states whether it still equals an untouched
// one. Texts are compared with regard to case, so "bm 7" differs from "BM 7", and elevations
// without a tolerance at this scale: 12.3451 against 12.345 is already a difference.
TEST(QJVerticalControlTest, EqualityIgnoresTheDescriptiveFields) {
    struct Case {
        const char* change;
        std::function<void(QJVerticalControl&)> apply;
        bool equal;
    };
    const Case cases[] = {
        {"PID", [](QJVerticalControl& b) { b.put_PID("ZZ9999"); }, true},
        {"Condition", [](QJVerticalControl& b) { b.put_Condition("POOR"); }, true},
        {"Description", [](QJVerticalControl& b) { b.put_Description("other"); }, true},
        {"Easting", [](QJVerticalControl& b) { b.put_Easting(1); }, true},
        {"Northing", [](QJVerticalControl& b) { b.put_Northing(1); }, true},
        {"Adjustment", [](QJVerticalControl& b) { b.put_Adjustment(1); }, true},
        {"Permanent", [](QJVerticalControl& b) { b.put_Permanent(false); }, true},
        {"DocumentedElevation", [](QJVerticalControl& b) { b.put_DocumentedElevation(12.3451); }, false},
        {"MeasuredElevation", [](QJVerticalControl& b) { b.put_MeasuredElevation(0); }, false},
        {"SurveyDate", [](QJVerticalControl& b) { b.put_SurveyDate(Date(40000.25)); }, false},
        {"LocalMeanSeaLevelRelationship", [](QJVerticalControl& b) { b.put_LocalMeanSeaLevelRelationship(0); }, false},
        {"MeanLowerLowWaterRelationship", [](QJVerticalControl& b) { b.put_MeanLowerLowWaterRelationship(0); }, false},
        {"Name in another case", [](QJVerticalControl& b) { b.put_Name("bm 7"); }, false},
        {"VerticalDatum", [](QJVerticalControl& b) { b.put_VerticalDatum("NGVD29"); }, false},
        {"FieldBook", [](QJVerticalControl& b) { b.put_FieldBook("FB13"); }, false},
        {"PageNumber", [](QJVerticalControl& b) { b.put_PageNumber("35"); }, false},
        {"NationalTidalDatumEpoch", [](QJVerticalControl& b) { b.put_NationalTidalDatumEpoch(""); }, false},
        {"Epoch", [](QJVerticalControl& b) { b.put_Epoch("2010"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // A new object for each row keeps one row's change from leaking into the next.
        const Ref<QJVerticalControl> changed = FullBenchmark();
        c.apply(*changed);
        EXPECT_EQ(FullBenchmark()->Equals(changed), c.equal);
    }
    // An object of another kind and an empty reference both answer false rather than raising.
    EXPECT_FALSE(FullBenchmark()->Equals(QJCrewMember::Create()));
    EXPECT_FALSE(FullBenchmark()->Equals({}));
}

// A benchmark of another implementation whose name cannot be read.
class UnreadableBenchmark final : public IVerticalControl {
public:
    // Only this read fails. The elevations, tidal relationships and survey date below equal those
    // of a new QJVerticalControl, so they give Equals no difference to settle on before it reaches
    // the name.
    Text Name() override { RaiseRuntimeError(TypeMismatch); }
    Double Northing() override { return 0; }
    Double Easting() override { return 0; }
    Double DocumentedElevation() override { return UndefinedValue; }
    Text VerticalDatum() override { return {}; }
    Text Epoch() override { return {}; }
    Text Condition() override { return {}; }
    Double MeasuredElevation() override { return UndefinedValue; }
    Text PID() override { return {}; }
    Text Description() override { return {}; }
    Boolean IsPermanent() override { return false; }
    Double Adjustment() override { return 0; }
    Date SurveyDate() override { return UndefinedDate; }
    Text FieldBook() override { return {}; }
    Text PageNumber() override { return {}; }
    Double LocalMeanSeaLevelRelationship() override { return UndefinedValue; }
    Double MeanLowerLowWaterRelationship() override { return UndefinedValue; }
    Text NationalTidalDatumEpoch() override { return {}; }
};

using QJVerticalControlEqualsTest = RecordingFixture;

TEST_F(QJVerticalControlEqualsTest, AFailedReadIsShownAndAnsweredFalse) {
    EXPECT_FALSE(QJVerticalControl::Create()->Equals(MakeRef<UnreadableBenchmark>()));
    // The error must not leave Equals. It is shown exactly once, with the method's name in the
    // call stack and 13, the number of a type mismatch.
    ASSERT_EQ(services->DialogTexts().size(), 1u);
    EXPECT_EQ(services->DialogTexts()[0],
              "Record Call Stack Sequence - Bottom line is error line.\r\n\r\n\tEquals QJVerticalControl \r\n"
              "\r\nError Number \r\n\t13\r\nDescription\r\n\tType mismatch\r\n\r\n");
}

TEST(QJVerticalControlIteratorTest, ListsTheDictionaryInOrderOfAdditionCountingFromOne) {
    Dictionary<Ref<QJVerticalControl>> benchmarks;
    // The names are out of alphabetical order on purpose, so a listing sorted by key would fail
    // here.
    for (const char* name : {"B", "A", "C"}) {
        Ref<QJVerticalControl> b = QJVerticalControl::Create();
        b->put_Name(name);
        benchmarks.Add(name, b);
    }
    const Ref<QJVerticalControlIterator> iterator = QJVerticalControlIterator::Create();
    EXPECT_EQ(iterator->Size(), 0);
    // Running out of items gives an empty reference, while GetItem raises an error for a position
    // outside 1 to Size.
    EXPECT_FALSE(iterator->GetNext());

    iterator->InitVerticalControls(benchmarks);
    ASSERT_EQ(iterator->Size(), 3);
    EXPECT_EQ(iterator->GetItem(1)->Name(), "B");
    EXPECT_EQ(iterator->GetItem(3)->Name(), "C");
    EXPECT_EQ(ErrorNumberOf([&] { iterator->GetItem(0); }), SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumberOf([&] { iterator->GetItem(4); }), SubscriptOutOfRange);
    iterator->Initialize();
    for (const char* name : {"B", "A", "C"}) EXPECT_EQ(iterator->GetNext()->Name(), name);
    EXPECT_FALSE(iterator->GetNext());

    // A second fill appends and leaves the position where it was.
    iterator->InitVerticalControls(benchmarks);
    EXPECT_EQ(iterator->Size(), 6);
    // The first walk handed out three items, and the call that then found nothing did not move the
    // position. The next item is therefore the fourth, the "B" that opens the second fill; had the
    // empty call counted, this would be "A".
    EXPECT_EQ(iterator->GetNext()->Name(), "B");
}

}  // namespace
}  // namespace tesl
