#include <tessaline/readers/traverse/TraverseGroupLines.h>

#include <gtest/gtest.h>

namespace tesl {
namespace {

TEST(TraverseGroupLines, SeparatorsAreBlanksOrDashesAlone) {
    struct Case {
        const char* line;
        bool separator;
    };
    const Case cases[] = {
        {"", true},        {"     ", true},     {"-----", true},           {"  ---  ", true},
        {"--- END ---", false}, {"======", false}, {"(002)TRAV PT 2", false}, {"\t", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(IsTraverseGroupSeparator(c.line), c.separator);
    }
}

// A point group's first line wherever it is written: an id of digits in parentheses, after
// blanks at most; other text in parentheses is no point's.
TEST(TraverseGroupLines, APointIdInParenthesesOpensAGroupWhereverItStands) {
    struct Case {
        const char* line;
        bool opens;
        const char* name;
    };
    const Case cases[] = {
        {"(006)AMT 15 BRASS DISK", true, "(006)AMT 15 BRASS DISK"},
        {" (006)AMT 15 BRASS DISK                               187-04-02.1", true, "(006)AMT 15 BRASS DISK"},
        {"(12) TRAV PT 2", true, "(12) TRAV PT 2"},
        {"(0003)TRAV PT 3", true, "(0003)TRAV PT 3"},
        {"   ( 7 )", true, "( 7 )"},
        {"(SEE NOTE)", false, ""},
        {"(0A2)TRAV PT 2", false, ""},
        {"()", false, ""},
        {"(   )", false, ""},
        {"(001", false, ""},
        {"TRAVERSE SUMMARY (6 POINTS)", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(OpensWithTraversePointId(c.line), c.opens);
        if (c.opens) {
            EXPECT_EQ(QuotedTraversePointName(c.line), c.name);
        }
    }
}

}  // namespace
}  // namespace tesl
