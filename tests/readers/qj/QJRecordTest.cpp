/*
 * Checks SplitRecord, which cuts a record into tag, code and text or keeps it whole as a data
 * block, and CodeNumber, which reads a code as a number where it can. Splitting leaves the code as
 * text, so "ab" survives it.
 */
#include <tessaline/readers/qj/QJRecord.h>

#include <gtest/gtest.h>

namespace tesl {
namespace {

TEST(QJRecord, SplitsTagCodeAndText) {
    struct Case {
        const char* record;
        const char* tag;
        const char* code;
        const char* text;
    };
    // The code is up to two characters after the tag, a blank included: "#H1 ABC" gives "1 ". Text
    // that follows without a separator, as in "#H05JOB", is dropped.
    const Case cases[] = {
        {"#H05 J-12", "#H", "05", "J-12"},
        {"#h05 x", "#H", "05", "x"},
        {"#x01 A b", "#X", "01", "A b"},
        {"#Xab 1", "#X", "ab", "1"},
        {"#H1 ABC", "#H", "1 ", "ABC"},
        {"#H05JOB", "#H", "05", ""},
        {"#H05", "#H", "05", ""},
        {"#H05\tJ-12", "#H", "05", "J-12"},
        {"#H05 \t J-12 \t", "#H", "05", "J-12"},
        {"#H", "#H", "", ""},
        {"#H2", "#H", "2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        const QJRecord record = SplitRecord(c.record);
        EXPECT_FALSE(record.IsDataBlock());
        EXPECT_EQ(record.tag, c.tag);
        EXPECT_EQ(record.code, c.code);
        EXPECT_EQ(record.text, c.text);
    }
}

TEST(QJRecord, ADataBlockKeepsItsLinesWithTabsAsBlanks) {
    // The leading tab makes this a data block although "#H05" follows.
    const QJRecord block = SplitRecord("\t#H05\tJ-12\r\n1,2,3,4\r\n");
    EXPECT_TRUE(block.IsDataBlock());
    EXPECT_EQ(block.record, " #H05 J-12\r\n1,2,3,4\r\n");
}

TEST(QJRecord, CodesThatReadAsNumbers) {
    struct Case {
        const char* code;
        std::optional<Long> number;
    };
    // ".5" gives 0, while blanks give no number at all.
    const Case cases[] = {
        {"01", 1}, {"10", 10}, {"99", 99}, {"1 ", 1}, {"1.", 1}, {".5", 0}, {"-1", -1},
        {"2A", std::nullopt}, {"AB", std::nullopt}, {"  ", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(CodeNumber(c.code), c.number);
    }
}

}  // namespace
}  // namespace tesl
