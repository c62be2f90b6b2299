/*
 * Exercises a dictionary that compares keys exactly by default and ignores case in text mode.
 * Duplicate and missing keys must raise without changing the contents. The last test follows the
 * insertion order through removal, adding again, a move and clearing.
 */
#include <tessaline/platform/automation/Dictionary.h>

#include <gtest/gtest.h>

#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

using Keys = std::vector<Text>;

TEST(Dictionary, BinaryModeComparesKeysExactly) {
    Dictionary<Long> codes;
    codes.Add("BM", 1);
    codes.Add("bm", 2);
    // The trailing blank makes this a third key.
    codes.Add("BM ", 3);
    EXPECT_EQ(codes.Count(), 3);
    EXPECT_EQ(codes.Item("bm"), 2);
    EXPECT_FALSE(codes.Exists("Bm"));
    EXPECT_EQ(ErrorNumberOf([&] { codes.Add("BM", 4); }), 457);
    // The refused Add must not have overwritten the first value.
    EXPECT_EQ(codes.Item("BM"), 1);
}

TEST(Dictionary, TextModeIgnoresCaseAndKeepsTheFirstSpelling) {
    Dictionary<Long> names(vbTextCompare);
    names.Add("Smith", 1);
    EXPECT_EQ(ErrorNumberOf([&] { names.Add("SMITH", 2); }), 457);
    EXPECT_TRUE(names.Exists("sMiTh"));
    EXPECT_EQ(names.Item("smith"), 1);
    names.Add("\xC9tienne", 3);  // E acute
    // Case folding covers accented letters too: C9 was stored and E9 finds it.
    EXPECT_EQ(names.Item("\xE9TIENNE"), 3);
    EXPECT_EQ(names.Keys(), (Keys{"Smith", "\xC9tienne"}));
}

TEST(Dictionary, MissingKeyRaisesInvalidProcedureCall) {
    Dictionary<Long> empty;
    EXPECT_EQ(ErrorNumberOf([&] { empty.Item("x"); }), 5);
    EXPECT_EQ(ErrorNumberOf([&] { empty.Remove("x"); }), 5);
    EXPECT_EQ(empty.Count(), 0);
}

TEST(Dictionary, KeepsInsertionOrderThroughRemoveAndAddAgain) {
    Dictionary<Text> table;
    table.Add("a", "1");
    table.Add("b", "2");
    table.Add("c", "3");
    table.Remove("b");
    table.Add("b", "4");
    table.Item("a") = "5";
    // "b" goes to the end because it was removed and added again; writing through Item leaves "a"
    // in its place.
    EXPECT_EQ(table.Keys(), (Keys{"a", "c", "b"}));
    EXPECT_EQ(table.Items(), (Keys{"5", "3", "4"}));

    Dictionary<Text> moved = std::move(table);
    EXPECT_EQ(moved.Item("c"), "3");
    // Removing from the middle after the move shows that look-up and order both came along.
    moved.Remove("c");
    EXPECT_EQ(moved.Keys(), (Keys{"a", "b"}));

    moved.RemoveAll();
    EXPECT_EQ(moved.Count(), 0);
    EXPECT_FALSE(moved.Exists("a"));
    // A cleared dictionary can be filled again, even with a key it held before.
    moved.Add("a", "6");
    EXPECT_EQ(moved.Items(), Keys{"6"});
}

}  // namespace
}  // namespace tesl
