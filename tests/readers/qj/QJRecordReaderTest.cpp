#include <tessaline/readers/qj/QJRecordReader.h>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include <tessaline/platform/automation/RuntimeErrors.h>
#include "tests/platform/automation/ErrorNumberOf.h"
#include "tests/platform/system/ScratchFolder.h"

namespace tesl {
namespace {

// A record, the line number after it and the numbers of its data lines.
struct Record {
    Text text;
    Long line;
    std::vector<Long> dataLines = {};
    friend bool operator==(const Record&, const Record&) = default;
};

void PrintTo(const Record& record, std::ostream* out) {
    *out << record.line << " \"" << record.text << "\"";
    for (Long line : record.dataLines) *out << " " << line;
}

// Every record up to and including the empty one that marks the end of the file.
std::vector<Record> ReadAll(const Text& path) {
    QJRecordReader reader(path);
    std::vector<Record> records;
    Text text;
    do {
        text = reader.ReadNextRecord();
        records.push_back({text, reader.LineNumber(), reader.DataLineNumbers()});
    } while (!text.empty());
    return records;
}

struct Case {
    const char* name;
    std::vector<Text> lines;
    std::vector<Record> records;
};

const Case kCases[] = {
    {"nothing at all", {}, {{"", 0}}},
    {"blank and comment lines only", {"", "; #X01 commented out", "   "}, {{"", 3}}},
    {"records trimmed of blanks, tabs kept",
     {"   #H05 J-12", "#H05\tJ-12  "},
     {{"#H05 J-12", 1}, {"#H05\tJ-12", 2}, {"", 2}}},
    {"a line that starts with a tab is data", {"\t#H05 J-12"}, {{"\t#H05 J-12\r\n", 1, {1}}, {"", 1}}},
    {"a data block runs over comments and ends at the last line it consumed; its lines keep their own numbers",
     {"#X01 0 0 10 0 0+00", "1,0,1,5", "; between", "", "2,0,2,5", "; after", "#X01 0 5 10 5 1+00", "3 5 1 5"},
     {{"#X01 0 0 10 0 0+00", 1},
      {"1,0,1,5\r\n2,0,2,5\r\n", 6, {2, 5}},
      {"#X01 0 5 10 5 1+00", 7},
      {"3 5 1 5\r\n", 8, {8}},
      {"", 8}}},
    {"blank lines after the last record are counted", {"#H05 J-12", "", "   "}, {{"#H05 J-12", 1}, {"", 3}}},
};

// Each case is read as written with CR LF, with LF alone, and without a line end after its last
// line: all three give the same records and line numbers.
TEST(QJRecordReader, RecordsAndLineNumbersWhateverTheLineEnds) {
    ScratchFolder folder;
    for (const Case& c : kCases) {
        for (const char* end : {"\r\n", "\n"}) {
            for (bool lastLineEnded : {true, false}) {
                SCOPED_TRACE(std::string(c.name) + (end[0] == '\r' ? ", CR LF" : ", LF") +
                             (lastLineEnded ? "" : ", no end after the last line"));
                Text bytes;
                for (std::size_t i = 0; i < c.lines.size(); ++i) {
                    bytes += c.lines[i];
                    if (lastLineEnded || i + 1 < c.lines.size()) bytes += end;
                }
                EXPECT_EQ(ReadAll(folder.Write("survey.qj", bytes)), c.records);
            }
        }
    }
}

TEST(QJRecordReader, TheEndOfTheFileStaysTheEnd) {
    ScratchFolder folder;
    QJRecordReader reader(folder.Write("survey.qj", "1,0,1,5"));
    EXPECT_EQ(reader.ReadNextRecord(), "1,0,1,5\r\n");
    EXPECT_EQ(reader.ReadNextRecord(), "");
    EXPECT_EQ(reader.ReadNextRecord(), "");
    EXPECT_EQ(reader.LineNumber(), 1);
}

TEST(QJRecordReader, AMissingFileRaisesFileNotFound) {
    ScratchFolder folder;
    EXPECT_EQ(ErrorNumberOf([&] { QJRecordReader reader(folder.Path("missing.qj")); }), FileNotFound);
}

}  // namespace
}  // namespace tesl
