/*
 * Checks how a table line is cut into fields and how a word is folded into the form used as a key.
 */
#include <tessaline/core/reference/TableText.h>

#include <gtest/gtest.h>

namespace tesl {
namespace {

TEST(SplitFields, KeepsEmptyFieldsBetweenDelimiters) {
    struct Case {
        const char* line;
        const char* delimiter;
        std::vector<Text> fields;
    };
    // An empty line still gives one empty field, a longer delimiter is matched whole, so "b:c"
    // stays together, and an empty delimiter leaves the line uncut.
    const Case cases[] = {
        {"a,b,c", ",", {"a", "b", "c"}},
        {",a,,", ",", {"", "a", "", ""}},
        {"", ",", {""}},
        {" a ; b ", ";", {" a ", " b "}},
        {"a::b:c", "::", {"a", "b:c"}},
        {"a,b", "", {"a,b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.line) + " at " + c.delimiter);
        EXPECT_EQ(SplitFields(c.line, c.delimiter), c.fields);
    }
}

TEST(TableKey, TrimsBlanksOnlyAndUpperCasesTheCodePage) {
    // The last blank goes, but the tab before it ends the trimming and stays.
    EXPECT_EQ(TableKey("  us survey feet \t "), "US SURVEY FEET \t");
    EXPECT_EQ(TableKey(" caf\xE9 "), "CAF\xC9");
    EXPECT_EQ(UpperCased(" nad83 "), " NAD83 ");
    // Saved as UTF-8: the characters stay whole, the code page's letters in capitals.
    EXPECT_EQ(TableKey(" \xC3\xBC" "ber \xC3\xBAst\xC3\xAD \xE2\x80\x93 "),
              "\xC3\x9C" "BER \xC3\x9AST\xC3\x8D \xE2\x80\x93");
}

}  // namespace
}  // namespace tesl
