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

// A point group's first line wherever it is written: an id in parentheses, closed or not,
// after anything that shows as blank; other text in parentheses is no point's.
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
        // Letters as a header's id may hold them, three characters wide.
        {"(0A2)TRAV PT 2", true, "(0A2)TRAV PT 2"},
        {" (ABC)TRAV PT 2", true, "(ABC)TRAV PT 2"},
        // Led by characters that show as blank, of the code page and of UTF-8.
        {"\t(006)AMT 15 BRASS DISK", true, "(006)AMT 15 BRASS DISK"},
        {" \t \t(006)AMT 15", true, "(006)AMT 15"},
        {"\v(006)AMT 15", true, "(006)AMT 15"},
        {"\f(006)AMT 15", true, "(006)AMT 15"},
        {"\xA0(006)AMT 15", true, "(006)AMT 15"},
        {"\xC2\xA0(006)AMT 15", true, "(006)AMT 15"},
        {"\xE2\x80\x89(006)AMT 15", true, "(006)AMT 15"},
        {"\xE3\x80\x80(006)AMT 15", true, "(006)AMT 15"},
        {"(\t006\xA0)AMT 15", true, "(\t006\xA0)AMT 15"},
        // Unclosed: a blank or the line's end after the id, no parenthesis closing it later.
        {"(006 AMT 15 BRASS DISK                               187-04-02.1", true, "(006 AMT 15 BRASS DISK"},
        {"\t(006 AMT 15 BRASS DISK", true, "(006 AMT 15 BRASS DISK"},
        {"(001", true, "(001"},
        {"( 7", true, "( 7"},
        {"(ABC TRAV PT 2", true, "(ABC TRAV PT 2"},
        {"(006 AMT 15 (EAST BANK)", true, "(006 AMT 15 (EAST BANK)"},
        // Words in parentheses, as a summary writes them.
        {"(SEE NOTE)", false, ""},
        {"(ADJUSTED BY COMPASS RULE)", false, ""},
        {"(ALL DISTANCES IN FEET)", false, ""},
        {"(6 POINTS ADJUSTED)", false, ""},
        {"(AB)", false, ""},
        {"(1A)", false, ""},
        {"(0A2B)TRAV PT 2", false, ""},
        {"(006-A)TRAV PT 6", false, ""},
        {"(006AMT 15", false, ""},
        {"()", false, ""},
        {"(   )", false, ""},
        {"(", false, ""},
        // What shows as no blank leads no group.
        {"x(006)AMT 15", false, ""},
        {"\x01(006)AMT 15", false, ""},
        {"\xC2(006)AMT 15", false, ""},
        {"\xE2\x80\x8B(006)AMT 15", false, ""},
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
