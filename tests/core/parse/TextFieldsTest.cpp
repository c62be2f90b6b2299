/*
 * Checks two text helpers: one splits at a delimiter and drops empty pieces, the other cuts a
 * blank-trimmed field out of a line by start and length.
 */
#include <tessaline/core/parse/TextFields.h>

#include <gtest/gtest.h>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {
namespace {

TEST(TextFields, SplitKeepsNonEmptyPiecesOnly) {
    struct Case {
        const char* text;
        const char* delimiter;
        std::vector<Text> pieces;
    };
    // Delimiters are matched from left to right without overlap, so the three dashes in "a--b---c"
    // are one delimiter plus a dash that stays with the c. An empty delimiter leaves the text
    // whole.
    const Case cases[] = {
        {"  alpha   beta  ", " ", {"alpha", "beta"}},
        {"   alpha   ", " ", {"alpha"}},
        {"     ", " ", {}},
        {"", " ", {}},
        {"a,,b,", ",", {"a", "b"}},
        {"a--b---c", "--", {"a", "b", "-c"}},
        {"a\tb c", " ", {"a\tb", "c"}},
        {"a b", "", {"a b"}},
        {"", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.text << "' at '" << c.delimiter << "'");
        EXPECT_EQ(SplitNonEmpty(c.text, c.delimiter), c.pieces);
    }
}

TEST(TextFields, FixedFields) {
    struct Case {
        Long start;
        Long length;
        const char* field;
    };
    const Text line = "A01  12.5 \tX  end ";
    // Starts count from 1. Columns 4 to 9 hold "  12.5" and lose their blanks, but the tab in
    // column 11 is kept. A field may run past the end of the 18-character line or start beyond it.
    const Case cases[] = {
        {1, 3, "A01"}, {4, 6, "12.5"}, {10, 3, "\tX"}, {14, 100, "end"},
        {18, 1, ""},   {19, 5, ""},    {50, 2, ""},    {1, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << "," << c.length);
        EXPECT_EQ(GetFixedField(line, c.start, c.length), c.field);
    }
}

TEST(TextFields, FixedFieldRaisesForABadStartOrLength) {
    // A start below 1 or a negative length is an error, unlike a zero length or a start past the
    // end, which give an empty field.
    for (auto [start, length] : {std::pair<Long, Long>{0, 3}, {-1, 3}, {1, -1}}) {
        SCOPED_TRACE(testing::Message() << start << "," << length);
        try {
            GetFixedField("abc", start, length);
            ADD_FAILURE() << "no error raised";
        } catch (const ComError& e) {
            EXPECT_EQ(e.Number(), InvalidProcedureCall);
        }
    }
}

}  // namespace
}  // namespace tesl
