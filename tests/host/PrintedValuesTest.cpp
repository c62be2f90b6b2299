/*
 * Checks how values become report text: strings as one line of UTF-8, plain or quoted, and
 * numbers, ids, dates and booleans with a marker for undefined ones. Both tests walk a table of
 * cases, each traced by its expected text. The text table compares input with output in the loop,
 * while the value table holds results already formatted when it is built.
 */
#include <tessaline/host/PrintedValues.h>

#include <gtest/gtest.h>

#include <tessaline/core/parse/NoValue.h>

namespace tesl {
namespace {

TEST(PrintedValues, TextsBecomeOneLineOfUtf8) {
    struct Case {
        Text text;
        const char* printed;
        // Null where only the unquoted form is checked.
        const char* quoted;
    };
    // A backslash is doubled in both forms, but a double quote is escaped only in the quoted one.
    // The NUL case passes its length, 4, since a plain C string would end before the NUL. An
    // escaped C1 control shows its code point, not its bytes: C2 85 gives \x85.
    const Case cases[] = {
        {"", "", "\"\""},
        {"BM 7", "BM 7", "\"BM 7\""},
        {"<none>", "<none>", "\"<none>\""},
        {"say \"hi\"", "say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\data", "C:\\\\data", "\"C:\\\\data\""},
        {"a\r\nb\tc", "a\\r\\nb\\tc", "\"a\\r\\nb\\tc\""},
        {Text("nul\0", 4), "nul\\x00", "\"nul\\x00\""},
        {"\x1B[1m\x7F", "\\x1B[1m\\x7F", "\"\\x1B[1m\\x7F\""},
        // Windows-1252: letters above 0xA0 and the typographic signs of 0x80 to 0x9F.
        {"Cheni\xE8re \xA0\xFF", "Cheni\xC3\xA8re \xC2\xA0\xC3\xBF", nullptr},
        {"\x80 \x93x\x94 \x9F", "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D \xC5\xB8", nullptr},
        // The bytes the code page leaves undefined.
        {"\x81\x8D\x8F\x90\x9D", "\\x81\\x8D\\x8F\\x90\\x9D", nullptr},
        // UTF-8 stays as it is, also next to Windows-1252 bytes; its C1 controls are escaped too.
        {"\xC3\xA9t\xC3\xA9 survey.qj", "\xC3\xA9t\xC3\xA9 survey.qj", "\"\xC3\xA9t\xC3\xA9 survey.qj\""},
        {"/data/\xC3\xA9t\xC3\xA9/r\xE9seau.bl", "/data/\xC3\xA9t\xC3\xA9/r\xC3\xA9seau.bl", nullptr},
        {"\xE2\x82\xAC \x80", "\xE2\x82\xAC \xE2\x82\xAC", nullptr},
        {"\xC2\x85|\xC2\xA0", "\\x85|\xC2\xA0", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(PrintableText(c.text), c.printed);
        if (c.quoted) {
            EXPECT_EQ(QuotedText(c.text), c.quoted);
        }
    }
}

TEST(PrintedValues, NumbersIdsAndDatesWithTheirMarkers) {
    struct Case {
        Text printed;
        const char* expected;
    };
    const Case cases[] = {
        {NumberText(0.1), "0.1"},
        {NumberText(1250.442), "1250.442"},
        {NumberText(-0.25), "-0.25"},
        {NumberText(0), "0"},
        {NumberText(192.74819444444444), "192.74819444444444"},
        {NumberText(1e21), "1e+21"},
        {NumberText(UndefinedValue), "<none>"},
        {NumberText(0.00010000000000000002), "0.00010000000000000002"},
        {IdText(101), "101"},
        {IdText(0), "0"},
        {IdText(UndefinedId), "<none>"},
        {IdText(UndefinedId - 1), "9999998"},
        {DateValueText(Date(44270.5)), "2021-03-15 12:00:00"},
        {DateValueText(Date(0)), "1899-12-30 00:00:00"},
        {DateValueText(UndefinedDate), "<none>"},
        {DateValueText(Date(UndefinedDate.serial + 0.5)), "2000-12-31 12:00:00"},
        {BooleanText(true), "True"},
        {BooleanText(false), "False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.printed, c.expected);
    }
}

}  // namespace
}  // namespace tesl
