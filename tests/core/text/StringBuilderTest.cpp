/*
 * Checks how appended pieces become one text: ToString hides trailing spaces, but they stay in the
 * content until TrimTrailingBlanks removes them. Further tests follow the growth of the buffer
 * through Capacity, also after Init and Clear, and check that copies do not see each other's
 * writes.
 */
#include <tessaline/core/text/StringBuilder.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tesl {
namespace {

TEST(StringBuilder, IsEmptyUntilAnAppendEvenOfAnEmptyText) {
    StringBuilder builder;
    EXPECT_TRUE(builder.IsEmpty());
    EXPECT_EQ(builder.ToString(), "");
    builder.Append();
    EXPECT_TRUE(builder.IsEmpty());
    builder.Append("");
    EXPECT_FALSE(builder.IsEmpty());
    EXPECT_EQ(builder.ToString(), "");
}

TEST(StringBuilder, ToStringTrimsTrailingBlanksButTheContentKeepsThem) {
    StringBuilder builder;
    builder.Append("abc", std::string("  "));
    EXPECT_EQ(builder.ToString(), "abc");
    builder.Append(std::string_view("d"));
    EXPECT_EQ(builder.ToString(), "abc  d");
    builder.Append("\t ", " ");
    // Two spaces follow the tab; both go, and the tab stays because it does not count as a
    // trailing blank.
    EXPECT_EQ(builder.ToString(), "abc  d\t");
}

TEST(StringBuilder, LeadingBlanksStayAndBlanksOnlyGiveEmpty) {
    StringBuilder builder;
    builder.Append("   ");
    EXPECT_EQ(builder.ToString(), "");
    builder.Append("x ");
    EXPECT_EQ(builder.ToString(), "   x");
}

TEST(StringBuilder, ClearGoesBackToNewButKeepsTheSizes) {
    StringBuilder builder;
    builder.Init(10, 0);
    builder.Append("abc");
    builder.Clear();
    EXPECT_TRUE(builder.IsEmpty());
    EXPECT_EQ(builder.ToString(), "");
    // Here -1 means there is no buffer; the size of 10 given to Init returns with the next append.
    EXPECT_EQ(builder.Capacity(), -1);
    builder.Append("xy");
    EXPECT_EQ(builder.ToString(), "xy");
    EXPECT_EQ(builder.Capacity(), 10);
}

// The buffer is always the initial size times a power of two; it grows when the next text
// would reach its end.
TEST(StringBuilder, BufferDoublesFromTheInitialSize) {
    struct Case {
        const char* name;
        Long initialSize;  // 0 or less keeps the default of 1000
        std::vector<std::size_t> appends;
        std::vector<std::int64_t> capacities;  // after each append
    };
    // A first text may fill all but one place, so 999 characters stay in 1000. Later texts double
    // the buffer one character sooner: with initial size 4, the third single character makes 3 and
    // gives 8, and 45 + 34 = 79 takes 80 to 160.
    const Case cases[] = {
        {"first text fits", 0, {999}, {1000}},
        {"first text of 1000 doubles", 0, {1000}, {2000}},
        {"first text of 1500", -1, {1500}, {2000}},
        {"growth when the end is reached", 0, {999, 1}, {1000, 2000}},
        {"growth past capacity plus text", 10, {25, 20, 0, 34}, {40, 80, 80, 160}},
        {"small pieces", 4, {1, 1, 1, 1, 1}, {4, 4, 8, 8, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StringBuilder builder;
        builder.Init(c.initialSize, 5);
        std::string expected;
        for (std::size_t i = 0; i < c.appends.size(); ++i) {
            const std::string piece(c.appends[i], static_cast<char>('a' + i));
            builder.Append(piece);
            expected += piece;
            EXPECT_EQ(builder.Capacity(), c.capacities[i]) << "after append " << i;
        }
        EXPECT_EQ(builder.ToString(), expected);
    }
}

TEST(StringBuilder, AssemblesALongTextFromShortPieces) {
    StringBuilder builder;
    std::string expected;
    for (int i = 0; i < 5000; ++i) {
        const std::string piece = std::to_string(i % 10) + "ab ";
        builder.Append(piece);
        expected += piece;
    }
    expected.pop_back();
    EXPECT_EQ(builder.ToString(), expected);
    // 5000 pieces of 4 characters make 20000, so 1000 is doubled five times; 16000 would be too
    // small.
    EXPECT_EQ(builder.Capacity(), 32000);
}

// A copy shares the buffer until one of the two writes; neither then sees the other's text.
TEST(StringBuilder, ACopyAndItsSourceWriteTheirOwnText) {
    StringBuilder source;
    source.Append("Staff gage ");
    StringBuilder copy = source;
    // Both appends start at the same position, so writing either one into the shared buffer would
    // spoil the other's text.
    copy.Append("at bridge");
    source.Append("on pier");
    EXPECT_EQ(copy.ToString(), "Staff gage at bridge");
    EXPECT_EQ(source.ToString(), "Staff gage on pier");
    StringBuilder cleared = source;
    cleared.Clear();
    EXPECT_EQ(source.ToString(), "Staff gage on pier");
    EXPECT_TRUE(cleared.IsEmpty());
}

TEST(StringBuilder, TrimmingTrailingBlanksLetsTheNextTextFollowTheLastCharacter) {
    StringBuilder builder;
    builder.Append("  ab  ");
    // Unlike ToString, this shortens the content itself, so c lands right after b.
    builder.TrimTrailingBlanks();
    builder.Append("c ");
    EXPECT_EQ(builder.ToString(), "  abc");
    StringBuilder blanks;
    blanks.Append("   ");
    // With nothing but blanks the content becomes empty, and d is its first character.
    blanks.TrimTrailingBlanks();
    blanks.Append("d");
    EXPECT_EQ(blanks.ToString(), "d");
}

}  // namespace
}  // namespace tesl
