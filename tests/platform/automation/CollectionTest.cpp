/*
 * Exercises a keyed, ordered collection through positions that count from 1 and keys that ignore
 * case. The fixture tests start from the same three items and check look-up, failing calls and
 * removal. The last test covers the folding of accented letters in keys.
 */
#include <tessaline/platform/automation/Collection.h>

#include <functional>

#include <gtest/gtest.h>

#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

// "a" under key "Alpha", "b" without a key, "c" under key "Gamma", in that order.
class CollectionOfThree : public ::testing::Test {
protected:
    // Runs before each fixture test on a new object, so changes made by one test do not reach the
    // next.
    void SetUp() override {
        items.Add("a", "Alpha");
        items.Add("b");
        items.Add("c", "Gamma");
    }
    Collection<Text> items;
};

TEST_F(CollectionOfThree, ItemsCountFromOneInInsertionOrderAndKeysIgnoreCase) {
    ASSERT_EQ(items.Count(), 3);
    EXPECT_EQ(items.Item(1), "a");
    EXPECT_EQ(items.Item(2), "b");
    EXPECT_EQ(items.Item(3), "c");
    EXPECT_EQ(items.Item("ALPHA"), "a");
    EXPECT_EQ(items.Item("gamma"), "c");
    EXPECT_TRUE(items.Exists("aLpHa"));
    // "b" is the value of an item added without a key, and values are not searched.
    EXPECT_FALSE(items.Exists("b"));
    // Item returns a reference, so a write through the key shows up at position 3.
    items.Item("Gamma") = Text("C");
    EXPECT_EQ(items.Item(3), "C");
}

TEST_F(CollectionOfThree, BadIndexKeyOrDuplicateRaisesAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(Collection<Text>&)> call;
        Long error;
    };
    // A position outside 1 to Count raises 9, an unknown key 5 and a key already in use 457.
    const Case cases[] = {
        {"Item(0)", [](Collection<Text>& c) { c.Item(0); }, 9},
        {"Item(4)", [](Collection<Text>& c) { c.Item(4); }, 9},
        {"Item(-1)", [](Collection<Text>& c) { c.Item(-1); }, 9},
        {"Item(\"Beta\")", [](Collection<Text>& c) { c.Item("Beta"); }, 5},
        {"Remove(0)", [](Collection<Text>& c) { c.Remove(0); }, 9},
        {"Remove(4)", [](Collection<Text>& c) { c.Remove(4); }, 9},
        {"Remove(\"Beta\")", [](Collection<Text>& c) { c.Remove("Beta"); }, 5},
        {"Add under \"ALPHA\"", [](Collection<Text>& c) { c.Add("x", "ALPHA"); }, 457},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorNumberOf([&] { c.call(items); }), c.error);
        EXPECT_EQ(items.Count(), 3);
        EXPECT_EQ(items.Item("Alpha"), "a");
    }
}

TEST_F(CollectionOfThree, RemovingMovesLaterItemsUpAndFreesTheKey) {
    items.Remove(1);
    ASSERT_EQ(items.Count(), 2);
    // The key "Gamma" has to follow its item from position 3 to 2.
    EXPECT_EQ(items.Item(1), "b");
    EXPECT_EQ(items.Item(2), "c");
    EXPECT_EQ(items.Item("Gamma"), "c");
    EXPECT_FALSE(items.Exists("Alpha"));

    items.Add("a2", "alpha");
    items.Remove("GAMMA");
    ASSERT_EQ(items.Count(), 2);
    // The order was b, c, a2; taking out c moves a2 from 3 to 2.
    EXPECT_EQ(items.Item(2), "a2");
    EXPECT_EQ(items.Item("Alpha"), "a2");
}

TEST(Collection, KeysFoldAccentedLettersOfTheCodePage) {
    Collection<Long> crew;
    crew.Add(1, "Jos\xE9");   // e acute
    // The literal is split because a hex escape would also take in the following "a" as a digit.
    crew.Add(2, "\x9A" "a");  // s caron
    crew.Add(3, "\xD7");      // multiplication sign, not a capital of the division sign
    EXPECT_EQ(crew.Item("JOS\xC9"), 1);
    EXPECT_EQ(crew.Item("\x8A" "A"), 2);
    EXPECT_FALSE(crew.Exists("JOSE"));
    // D7 and F7 lie 0x20 apart, just as C9 and E9 do, yet they are no pair of letters and must
    // stay distinct.
    EXPECT_FALSE(crew.Exists("\xF7"));
}

}  // namespace
}  // namespace tesl
