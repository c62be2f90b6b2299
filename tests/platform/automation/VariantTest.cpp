/*
 * Checks which reads each kind of Variant allows, what values they give, and how a VariantArray
 * handles bounds, copies and new elements. The type test crosses a table of values with a table of
 * read calls, so each pair is tried. Errors are compared by number: 13 for a read the kind does
 * not allow, 9 for an index, dimension or size the array cannot have.
 */
#include <tessaline/platform/automation/Variant.h>

#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

struct HeldThing : virtual IObject {};

// Each flag is its own bit, so a case can state the reads it allows as one mask.
enum Reads : unsigned { kLong = 1, kDouble = 2, kBoolean = 4, kText = 8, kDate = 16, kObject = 32, kArray = 64 };

struct Read {
    Reads flag;
    const char* name;
    std::function<void(const Variant&)> call;
};

// The results are dropped, since these calls only show whether a read raises an error. A new read
// needs a flag and a row here, and its flag in the mask of each case that allows it.
const Read reads[] = {
    {kLong, "AsLong", [](const Variant& v) { v.AsLong(); }},
    {kDouble, "AsDouble", [](const Variant& v) { v.AsDouble(); }},
    {kBoolean, "AsBoolean", [](const Variant& v) { v.AsBoolean(); }},
    {kText, "AsText", [](const Variant& v) { v.AsText(); }},
    {kDate, "AsDate", [](const Variant& v) { v.AsDate(); }},
    {kObject, "AsObject", [](const Variant& v) { v.AsObject(); }},
    {kArray, "AsArray", [](const Variant& v) { v.AsArray(); }},
};

struct VariantCase {
    const char* name;
    Variant value;
    VarType type;
    // Mask of Reads flags that must succeed; the reads left out must raise error 13.
    unsigned readable;
};

TEST(Variant, EachKindHasItsTypeAndReadsOnlyAsItselfElseTypeMismatch) {
    const VariantCase cases[] = {
        {"empty", Variant(), vbEmpty, 0},
        {"null", Variant::Null(), vbNull, 0},
        {"integer", Variant(Integer{7}), vbInteger, kLong | kDouble},
        {"long", Variant(Long{7}), vbLong, kLong | kDouble},
        {"double", Variant(2.5), vbDouble, kDouble},
        {"boolean", Variant(true), vbBoolean, kBoolean | kLong | kDouble},
        {"text from a literal", Variant("abc"), vbString, kText},
        {"text", Variant(Text("")), vbString, kText},
        {"date", Variant(Date(36891.0)), vbDate, kDate},
        {"object", Variant(MakeRef<HeldThing>()), vbObject, kObject},
        {"no object", Variant(Ref<HeldThing>()), vbObject, kObject},
        {"array", Variant(VariantArray(vbDouble, 0, {})), static_cast<VarType>(vbArray + vbDouble), kArray},
    };
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.Type(), c.type);
        EXPECT_EQ(c.value.IsEmpty(), c.type == vbEmpty);
        EXPECT_EQ(c.value.IsNull(), c.type == vbNull);
        for (const Read& read : reads) {
            SCOPED_TRACE(read.name);
            // A call that raises nothing counts as 0. For the boolean the mask is 4 + 1 + 2 = 7,
            // so AsLong (1) expects 0, while AsText (8) shares no bit with it and expects 13.
            EXPECT_EQ(ErrorNumberOf([&] { read.call(c.value); }), (c.readable & read.flag) ? 0 : 13);
        }
    }
}

TEST(Variant, ReadsGiveTheValueHeld) {
    // True converts to -1, not to the 1 that C++ gives, and AsDouble follows the same rule.
    EXPECT_EQ(Variant(true).AsLong(), -1);
    EXPECT_EQ(Variant(true).AsDouble(), -1.0);
    EXPECT_EQ(Variant(false).AsLong(), 0);
    EXPECT_TRUE(Variant(true).AsBoolean());
    EXPECT_EQ(Variant(Long{-42}).AsDouble(), -42.0);
    // The lowest 16-bit value must keep its sign when widened to Long.
    EXPECT_EQ(Variant(Integer{-32768}).AsLong(), -32768);
    EXPECT_EQ(Variant(Integer{-42}).AsDouble(), -42.0);
    EXPECT_EQ(Variant(0.0001).AsDouble(), 0.0001);
    EXPECT_EQ(Variant("x\xE9").AsText(), "x\xE9");
    EXPECT_EQ(Variant(Date(1.5)).AsDate(), Date(1.5));
    const Ref<HeldThing> thing = MakeRef<HeldThing>();
    EXPECT_TRUE(Variant(thing).AsObject().Is(thing));
}

TEST(VariantArray, IsReachedByAutomationIndexWithinItsBounds) {
    // Three elements from lower bound -2 take the indexes -2, -1 and 0, so the upper bound is -2 +
    // 3 - 1 = 0.
    Variant value(VariantArray(vbLong, -2, {Variant(Long{10}), Variant(Long{20}), Variant(Long{30})}));
    VariantArray& array = value.AsArray();
    EXPECT_EQ(array.ElementType(), vbLong);
    EXPECT_EQ(array.LBound(), -2);
    EXPECT_EQ(array.UBound(), 0);
    EXPECT_EQ(array.Item(-2).AsLong(), 10);
    EXPECT_EQ(array.Item(0).AsLong(), 30);
    // Written through the reference taken earlier and read back through value, which shows that
    // AsArray gives access to the held array and not to a copy.
    array.Item(-1) = Variant::Null();
    EXPECT_TRUE(value.AsArray().Item(-1).IsNull());
    // The nearest indexes outside the bounds, one on each side.
    for (Long index : {-3, 1}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(ErrorNumberOf([&] { array.Item(index); }), 9);
    }
}

TEST(VariantArray, EmptyArrayEndsBelowItsLowerBound) {
    const VariantArray array(vbVariant, 1, {});
    EXPECT_EQ(array.LBound(), 1);
    // With no elements the upper bound is 1 + 0 - 1 = 0, so a loop from LBound to UBound runs zero
    // times and even the lower bound is no valid index.
    EXPECT_EQ(array.UBound(), 0);
    EXPECT_EQ(ErrorNumberOf([&] { array.Item(1); }), 9);
}

TEST(VariantArray, CopiesWithItsVariantAsAValue) {
    const Variant original(VariantArray(vbString, 0, {Variant("a")}));
    Variant copy = original;
    // If the copy shared its elements with the original, this write would show up there too.
    copy.AsArray().Item(0) = Variant("b");
    EXPECT_EQ(original.AsArray().Item(0).AsText(), "a");
}

TEST(VariantArray, KeepsEachDimensionsBoundsAndTheElementTypesZero) {
    // Each pair is a lower bound and a size, not a lower and an upper bound: {-1, 3} spans -1 to 1
    // and {1, 4} spans 1 to 4.
    VariantArray array(vbDouble, {{-1, 3}, {1, 4}});
    EXPECT_EQ(array.Dimensions(), 2);
    EXPECT_EQ(array.LBound(1), -1);
    EXPECT_EQ(array.UBound(1), 1);
    EXPECT_EQ(array.LBound(2), 1);
    EXPECT_EQ(array.UBound(2), 4);
    // The index with both upper bounds, the far corner of the 3 by 4 cells, is readable before
    // anything is written and holds the Double zero.
    EXPECT_EQ(array.Item(std::array<Long, 2>{1, 4}).AsDouble(), 0.0);
    // Cells are apart: writing one changes no other.
    array.Item(std::array<Long, 2>{0, 2}) = Variant(7.5);
    EXPECT_EQ(array.Item(std::array<Long, 2>{0, 2}).AsDouble(), 7.5);
    // The neighbours of cell (0, 2) in each dimension; an error in computing the offset would be
    // likely to show here.
    EXPECT_EQ(array.Item(std::array<Long, 2>{1, 2}).AsDouble(), 0.0);
    EXPECT_EQ(array.Item(std::array<Long, 2>{0, 3}).AsDouble(), 0.0);
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    // Dimensions count from 1, so both 0 and 3 are refused for this array. The last two cases fail
    // in the constructor itself.
    const Case failures[] = {
        {"below the first dimension", [&] { array.Item(std::array<Long, 2>{-2, 1}); }},
        {"past the second dimension", [&] { array.Item(std::array<Long, 2>{0, 5}); }},
        {"one index for two dimensions", [&] { array.Item(0); }},
        {"a third dimension's bound", [&] { array.LBound(3); }},
        {"dimension 0", [&] { array.UBound(0); }},
        {"a negative size", [] { VariantArray(vbDouble, {{0, -1}}); }},
        {"no dimension", [] { VariantArray(vbDouble, std::vector<ArrayBound>{}); }},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorNumberOf(c.call), 9);
    }
}

TEST(VariantArray, NewElementsAreTheirTypesZero) {
    struct Case {
        VarType type;
        VarType elementValue;
    };
    // The two types can differ: Variant and Object elements start as Empty, and a Byte element is
    // held as a Long.
    const Case cases[] = {
        {vbLong, vbLong},       {vbDouble, vbDouble}, {vbString, vbString}, {vbBoolean, vbBoolean},
        {vbDate, vbDate},       {vbVariant, vbEmpty}, {vbObject, vbEmpty},  {vbByte, vbLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(VariantArray(c.type, {{0, 1}}).Item(0).Type(), c.elementValue);
    }
}

}  // namespace
}  // namespace tesl
