/*
 * Tests that the key computed for a benchmark or gage can stand in for its Equals method.
 * Benchmark and Gage build new objects with fixed values; each table row changes one of two such
 * twins, and the comparison of their keys must then give the same answer as Equals. Gages that
 * both carry benchmarks are held to the weaker rule that equal items have equal keys. Items
 * holding a NaN must yield no key, so a caller has to check for an empty result before using it.
 */
#include <tessaline/readers/entities/EqualsKeys.h>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace tesl {
namespace {

// A quiet NaN compares unequal to everything, itself included.
const Double kNaN = std::numeric_limits<Double>::quiet_NaN();

// Every call returns a separate object with the same values. The documented elevation is 0.0 so
// that a row can change nothing but its sign, and both tidal relationships are nonzero so that
// setting them to 0 is a real change. The position is left unset.
Ref<QJVerticalControl> Benchmark() {
    Ref<QJVerticalControl> b = QJVerticalControl::Create();
    b->put_Name("BM 7");
    b->put_VerticalDatum("NAVD88");
    b->put_Epoch("1991");
    b->put_FieldBook("FB12");
    b->put_PageNumber("34");
    b->put_NationalTidalDatumEpoch("1983-2001");
    b->put_SurveyDate(Date(40000.5));
    b->put_DocumentedElevation(0.0);
    b->put_MeasuredElevation(12.35);
    b->put_LocalMeanSeaLevelRelationship(0.5);
    b->put_MeanLowerLowWaterRelationship(-0.25);
    b->put_PID("AB1234");
    return b;
}

// The values are chosen to suit the table below: the description ends in a blank, the water
// surface is 0.0 for the negative zero row, and no benchmark is set.
Ref<QJGage> Gage() {
    Ref<QJGage> g = QJGage::Create();
    g->put_Name("G-12");
    g->put_Code("STAFF");
    g->put_FieldBook("FB12");
    g->put_PageNumber("7");
    g->AddDescription("Staff gage ");
    g->put_MeasurementDate(Date(40000.375));
    g->put_WaterSurfaceElevation(0.0);
    g->put_Easting(3200000.5);
    g->put_LocalMeanSeaLevelReference(1.5);
    g->put_MeanLowerLowWaterReference(-0.5);
    g->put_Northing(700000.25);
    return g;
}

// Two items have equal keys exactly when Equals finds them equal; -0.0 and 0.0 are one value.
TEST(EqualsKeysTest, BenchmarkKeysAreEqualExactlyWhenTheBenchmarksAre) {
    // A row says what is changed but not whether the items should still be equal; Equals itself
    // decides that in the loop.
    struct Case {
        const char* change;
        std::function<void(QJVerticalControl&)> apply;
    };
    // Several rows make the smallest change they can: the name differs in case, the date only in
    // its time of day (40000.5 against 40000.25), and 12.350000000000001 is the next Double above
    // 12.35. A key that rounded or folded a value where Equals does not would fail here.
    const Case cases[] = {
        {"nothing", [](QJVerticalControl&) {}},
        {"PID only", [](QJVerticalControl& b) { b.put_PID("ZZ"); }},
        {"position only", [](QJVerticalControl& b) { b.put_Easting(1); }},
        {"negative zero elevation", [](QJVerticalControl& b) { b.put_DocumentedElevation(-0.0); }},
        {"Name", [](QJVerticalControl& b) { b.put_Name("bm 7"); }},
        {"VerticalDatum", [](QJVerticalControl& b) { b.put_VerticalDatum("NGVD29"); }},
        {"Epoch", [](QJVerticalControl& b) { b.put_Epoch("2010"); }},
        {"FieldBook", [](QJVerticalControl& b) { b.put_FieldBook("FB13"); }},
        {"PageNumber", [](QJVerticalControl& b) { b.put_PageNumber("35"); }},
        {"NationalTidalDatumEpoch", [](QJVerticalControl& b) { b.put_NationalTidalDatumEpoch(""); }},
        {"SurveyDate", [](QJVerticalControl& b) { b.put_SurveyDate(Date(40000.25)); }},
        {"DocumentedElevation", [](QJVerticalControl& b) { b.put_DocumentedElevation(1e-300); }},
        {"MeasuredElevation", [](QJVerticalControl& b) { b.put_MeasuredElevation(12.350000000000001); }},
        {"LocalMeanSeaLevelRelationship", [](QJVerticalControl& b) { b.put_LocalMeanSeaLevelRelationship(0); }},
        {"MeanLowerLowWaterRelationship", [](QJVerticalControl& b) { b.put_MeanLowerLowWaterRelationship(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const Ref<QJVerticalControl> original = Benchmark();
        const Ref<QJVerticalControl> changed = Benchmark();
        c.apply(*changed);
        // The key can be empty, so it is checked before the dereference below.
        ASSERT_TRUE(EqualsKeyOf(*changed));
        // Comparing the two answers tests both directions at once: equal keys for unequal items
        // fail, and so do different keys for equal items.
        EXPECT_EQ(*EqualsKeyOf(*original) == *EqualsKeyOf(*changed), original->Equals(changed));
    }
}

TEST(EqualsKeysTest, GageKeysAreEqualExactlyWhenGagesWithoutBenchmarksAre) {
    struct Case {
        const char* change;
        std::function<void(QJGage&)> apply;
    };
    // The rows for the description add to the text set by Gage, one with blanks and one with a
    // letter. The last row gives a benchmark to the changed gage alone, the one benchmark case in
    // which keys and Equals must still agree exactly.
    const Case cases[] = {
        {"nothing", [](QJGage&) {}},
        {"Northing only", [](QJGage& g) { g.put_Northing(1); }},
        {"negative zero water surface", [](QJGage& g) { g.put_WaterSurfaceElevation(-0.0); }},
        {"trailing blanks of the description", [](QJGage& g) { g.AddDescription("  "); }},
        {"Name", [](QJGage& g) { g.put_Name("g-12"); }},
        {"Code", [](QJGage& g) { g.put_Code("WIRE"); }},
        {"FieldBook", [](QJGage& g) { g.put_FieldBook(""); }},
        {"PageNumber", [](QJGage& g) { g.put_PageNumber("8"); }},
        {"Description", [](QJGage& g) { g.AddDescription("x"); }},
        {"MeasurementDate", [](QJGage& g) { g.put_MeasurementDate(Date(40000)); }},
        {"WaterSurfaceElevation", [](QJGage& g) { g.put_WaterSurfaceElevation(4.26); }},
        {"Easting", [](QJGage& g) { g.put_Easting(1); }},
        {"LocalMeanSeaLevelReference", [](QJGage& g) { g.put_LocalMeanSeaLevelReference(0); }},
        {"MeanLowerLowWaterReference", [](QJGage& g) { g.put_MeanLowerLowWaterReference(0); }},
        {"Benchmark on one side", [](QJGage& g) { g.put_Benchmark(QJVerticalControl::Create()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Both gages are built anew for each row, so changes do not add up from row to row.
        const Ref<QJGage> original = Gage();
        const Ref<QJGage> changed = Gage();
        c.apply(*changed);
        ASSERT_TRUE(EqualsKeyOf(*changed));
        EXPECT_EQ(*EqualsKeyOf(*original) == *EqualsKeyOf(*changed), original->Equals(changed));
    }
}

// Gages with benchmarks may be equal by benchmarks that are other objects: their keys are
// equal whenever the gages are.
TEST(EqualsKeysTest, EqualGagesWithBenchmarksHaveEqualKeys) {
    const Ref<QJGage> a = Gage();
    const Ref<QJGage> b = Gage();
    // Each gage gets its own benchmark object, equal in value to the other's, so a key built from
    // object identity would differ.
    a->put_Benchmark(Benchmark());
    b->put_Benchmark(Benchmark());
    // Equality is the precondition of the rule. If it failed, the key comparison below would prove
    // nothing.
    ASSERT_TRUE(a->Equals(b));
    EXPECT_EQ(*EqualsKeyOf(*a), *EqualsKeyOf(*b));
}

// NaN equals nothing, not even itself: no key can stand for such an item.
TEST(EqualsKeysTest, ItemsWithANaNHaveNoKey) {
    const Ref<QJVerticalControl> benchmark = Benchmark();
    // One NaN among the compared values is enough; all the others stay valid.
    benchmark->put_MeasuredElevation(kNaN);
    // The object is compared with itself, so this also shows that Equals does not answer true
    // merely because both sides are the same object.
    EXPECT_FALSE(benchmark->Equals(benchmark));
    EXPECT_FALSE(EqualsKeyOf(*benchmark));
    const Ref<QJGage> gage = Gage();
    gage->put_Easting(kNaN);
    EXPECT_FALSE(gage->Equals(gage));
    EXPECT_FALSE(EqualsKeyOf(*gage));
}

}  // namespace
}  // namespace tesl
