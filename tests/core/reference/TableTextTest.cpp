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
    EXPECT_EQ(TableKey("  us survey feet \t "), "US SURVEY FEET \t");
    EXPECT_EQ(TableKey(" caf\xE9 "), "CAF\xC9");
    EXPECT_EQ(UpperCased(" nad83 "), " NAD83 ");
}

}  // namespace
}  // namespace tesl
