#include <tessaline/core/files/LineReader.h>

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include <tessaline/platform/automation/RuntimeErrors.h>
#include "tests/platform/automation/ErrorNumberOf.h"
#include "tests/platform/system/ScratchFolder.h"

namespace tesl {
namespace {

std::vector<Text> ReadLines(const Text& path) {
    LineReader reader(path);
    std::vector<Text> lines;
    while (const auto line = reader.NextLine()) {
        EXPECT_EQ(line->number, static_cast<Long>(lines.size()) + 1);
        lines.push_back(line->text);
    }
    EXPECT_TRUE(reader.AtEndOfFile());
    EXPECT_FALSE(reader.NextLine().has_value());
    return lines;
}

// A file's bytes and the lines it reads as.
struct LinesCase {
    const char* name;
    Text bytes;
    std::vector<Text> lines;
};

void ExpectLines(const std::vector<LinesCase>& cases) {
    ScratchFolder folder;
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadLines(folder.Write("lines.txt", c.bytes)), c.lines);
    }
}

// The reader takes the file in pieces of 64 KiB.
constexpr std::size_t kPiece = std::size_t{64} << 10;

// CR LF, LF and a lone CR each end a line, and none of them is ever part of one.
TEST(LineReader, SplitsAtEveryKindOfLineEnd) {
    ExpectLines({
        {"CR LF", "a,b\r\nc\r\n", {"a,b", "c"}},
        {"LF", "a,b\nc\n", {"a,b", "c"}},
        {"CR", "a,b\rc\r", {"a,b", "c"}},
        {"mixed", "a\r\nb\nc\rd\r\n", {"a", "b", "c", "d"}},
        {"last line without line end", "a\r\nb", {"a", "b"}},
        {"CR alone at the end of the file", "a\r\nb\r", {"a", "b"}},
        {"CR LF after a CR line", "a\rb\r\nc", {"a", "b", "c"}},
        {"CR CR LF: a lone CR, then CR LF", "a\r\r\nb", {"a", "", "b"}},
        {"LF CR: two line ends", "a\n\rb", {"a", "", "b"}},
        {"CR CR: an empty line between", "a\r\rb\r", {"a", "", "b"}},
        {"empty lines count", "\r\n\r\nx\r\n", {"", "", "x"}},
        {"empty CR lines count", "\r\rx\r", {"", "", "x"}},
        {"8-bit bytes as they stand", "caf\xE9 \xA7\r\n", {"caf\xE9 \xA7"}},
        {"empty file", "", {}},
        {"only a line end", "\r\n", {""}},
        {"only a CR", "\r", {""}},
        // The reader takes the file in pieces of 64 KiB.
        {"an LF as the last byte of a kPiece", Text(kPiece - 2, 'a') + "\r\nnext", {Text(kPiece - 2, 'a'), "next"}},
        {"a file of exactly 64 KiB", Text(kPiece - 2, 'a') + "\r\n", {Text(kPiece - 2, 'a')}},
        {"a file of exactly 64 KiB without a last line end", "a\n" + Text(kPiece - 2, 'b'), {"a", Text(kPiece - 2, 'b')}},
        {"a lone CR as the last byte of a kPiece", Text(kPiece - 1, 'a') + "\rnext", {Text(kPiece - 1, 'a'), "next"}},
        {"a lone CR last in a kPiece, another first in the next", Text(kPiece - 1, 'a') + "\r\rb",
         {Text(kPiece - 1, 'a'), "", "b"}},
        {"CR LF split between pieces, LF the file's last byte", Text(kPiece - 1, 'a') + "\r\n", {Text(kPiece - 1, 'a')}},
        {"CR LF split between pieces, then an empty line", Text(kPiece - 1, 'a') + "\r\n\r\n",
         {Text(kPiece - 1, 'a'), ""}},
    });
}

// DOS programs and `copy /b` end a file with Ctrl-Z (1A): as the file's last byte, with or
// without a line end after it, it is no data; anywhere else it is part of its line.
TEST(LineReader, ADosEndMarkAsTheFilesLastByteIsNoData) {
    ExpectLines({
        {"glued to the last line", "a\r\nCL\x1A", {"a", "CL"}},
        {"glued to the last line, CR LF after it", "a\r\nCL\x1A\r\n", {"a", "CL"}},
        {"glued to the last line, LF after it", "a\nCL\x1A\n", {"a", "CL"}},
        {"glued to the last line, CR after it", "a\rCL\x1A\r", {"a", "CL"}},
        {"on a line of its own", "a\r\nCL\r\n\x1A", {"a", "CL"}},
        {"on a line of its own, CR LF after it", "a\r\nCL\r\n\x1A\r\n", {"a", "CL"}},
        {"after an empty line", "a\r\n\r\n\x1A", {"a", ""}},
        {"the whole file", "\x1A", {}},
        {"after a byte-order mark", "\xEF\xBB\xBF\x1A\r\n", {}},
        {"split from its CR LF between pieces", Text(kPiece - 2, 'a') + "\x1A\r\n", {Text(kPiece - 2, 'a')}},
        {"first in the last kPiece", Text(kPiece - 2, 'a') + "\r\n\x1A", {Text(kPiece - 2, 'a')}},
        // Anywhere else it reads as it stands.
        {"two marks: only the last is no data", "CL\x1A\x1A", {"CL\x1A"}},
        {"an empty line after it", "CL\x1A\r\n\r\n", {"CL\x1A", ""}},
        {"inside a line", "C\x1AL\r\n", {"C\x1AL"}},
        {"ending a line before the last", "a\x1A\r\nb", {"a\x1A", "b"}},
        {"blanks after it", "CL\x1A ", {"CL\x1A "}},
    });
}

TEST(LineReader, ALineReadIntoTheSameBufferHoldsOnlyItsOwnText) {
    ScratchFolder folder;
    LineReader reader(folder.Write("lines.txt", Text(40, 'x') + "\r\nab\r\n\r\nc"));
    TextLine line;
    std::vector<std::pair<Text, Long>> read;
    while (reader.NextLine(line)) read.emplace_back(line.text, line.number);
    EXPECT_EQ(read, (std::vector<std::pair<Text, Long>>{{Text(40, 'x'), 1}, {"ab", 2}, {"", 3}, {"c", 4}}));
    EXPECT_EQ(line.text, "c");
    EXPECT_EQ(line.number, 4);
}

// The file is read in pieces of 64 KiB: lines of every line end that run across pieces, a line
// longer than a piece, and a CR LF split between two pieces read whole.
TEST(LineReader, LinesAcrossThePiecesOfTheFileReadWhole) {
    std::vector<Text> lines;
    Text bytes;
    for (int i = 0; bytes.size() < 200'000; ++i) {
        lines.push_back(Text(static_cast<std::size_t>(i % 97), static_cast<char>('a' + i % 26)));
        bytes += lines.back() + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
    }
    lines.emplace_back(150'000, 'L');
    bytes += lines.back() + "\r\n";
    // Its CR is the last byte of a piece and its LF the first of the next.
    const std::size_t piece = std::size_t{1} << 16;
    lines.push_back(Text((bytes.size() / piece + 1) * piece - 1 - bytes.size(), 'c'));
    bytes += lines.back() + "\r\n";
    lines.push_back("last");
    bytes += "last";
    ScratchFolder folder;
    EXPECT_EQ(ReadLines(folder.Write("pieces.txt", bytes)), lines);
}

TEST(LineReader, TellsTheEndBeforeTheLastLineIsAskedFor) {
    ScratchFolder folder;
    LineReader reader(folder.Write("two.txt", "first\r\nsecond"));
    EXPECT_FALSE(reader.AtEndOfFile());
    EXPECT_EQ(reader.NextLine()->text, "first");
    EXPECT_FALSE(reader.AtEndOfFile());
    EXPECT_EQ(reader.NextLine()->number, 2);
    EXPECT_TRUE(reader.AtEndOfFile());
}

// A reader that has, as far as its count goes, read the given number of lines already.
class LateLineReader : public LineReader {
public:
    LateLineReader(const Text& path, Long linesRead) : LineReader(path) { SetLinesRead(linesRead); }
};

TEST(LineReader, TheLineCountStopsAtTheLargestLong) {
    constexpr Long kLargest = std::numeric_limits<Long>::max();
    ScratchFolder folder;
    LateLineReader reader(folder.Write("lines.txt", "a\nb\nc\nd"), kLargest - 2);
    std::vector<std::pair<Text, Long>> read;
    while (const auto line = reader.NextLine()) read.emplace_back(line->text, line->number);
    EXPECT_EQ(read, (std::vector<std::pair<Text, Long>>{{"a", kLargest - 1}, {"b", kLargest}, {"c", kLargest}, {"d", kLargest}}));
}

// Windows editors open a file saved as UTF-8 with a byte-order mark. It is no part of the first
// line; only the three bytes whole, and only first in the file, make the mark.
TEST(LineReader, AByteOrderMarkOpeningTheFileIsNoPartOfItsFirstLine) {
    const Text mark = "\xEF\xBB\xBF";
    const LinesCase cases[] = {
        {"before the first line", mark + "#H00 QJ09\r\n#H05 J-12\r\n", {"#H00 QJ09", "#H05 J-12"}},
        {"before an empty first line", mark + "\r\nx", {"", "x"}},
        {"the mark alone", mark, {}},
        {"at the start of a later line, data", "a\r\n" + mark + "b\r\n", {"a", mark + "b"}},
        {"a second mark after the first, data", mark + mark + "a", {mark + "a"}},
        {"two bytes of the mark only, data", "\xEF\xBB", {"\xEF\xBB"}},
        {"two bytes of the mark, then others, data", "\xEF\xBBx\r\n", {"\xEF\xBBx"}},
        // The mark and the first line fill the first kPiece; its line end opens the next.
        {"a first line that fills the first kPiece", mark + Text(kPiece - 3, 'a') + "\r\nb",
         {Text(kPiece - 3, 'a'), "b"}},
    };
    ScratchFolder folder;
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Text path = folder.Write("marked.txt", c.bytes);
        EXPECT_EQ(LineReader(path).Utf16ByteOrder(), Utf16Order::NotUtf16);
        EXPECT_EQ(ReadLines(path), c.lines);
    }
}

// The survey formats are 8-bit text: a file saved as UTF-16, told by the mark it opens with in
// either byte order, yields no lines, however long, and not even the mark.
TEST(LineReader, AFileSavedAsUtf16YieldsNoLines) {
    struct Case {
        const char* name;
        Text bytes;
        Utf16Order order;
    };
    const Text littleEndian("#\0H\0\r\0\n\0", 8);
    const Text bigEndian("\0#\0H\0\r\0\n", 8);
    Text longFile;
    while (longFile.size() < 200'000) longFile += littleEndian;
    const Case cases[] = {
        {"little-endian", "\xFF\xFE" + littleEndian, Utf16Order::LittleEndian},
        {"big-endian", "\xFE\xFF" + bigEndian, Utf16Order::BigEndian},
        {"the mark alone", "\xFF\xFE", Utf16Order::LittleEndian},
        {"longer than a piece", "\xFF\xFE" + longFile, Utf16Order::LittleEndian},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Text path = folder.Write("wide.txt", c.bytes);
        LineReader reader(path);
        EXPECT_EQ(reader.Utf16ByteOrder(), c.order);
        EXPECT_TRUE(reader.AtEndOfFile());
        EXPECT_FALSE(reader.NextLine().has_value());
        EXPECT_EQ(reader.Utf16ByteOrder(), c.order);
        EXPECT_EQ(ReadLines(path), std::vector<Text>{});
    }
}

// Asked before, during or after the reading, the byte order changes none of the lines; a UTF-16
// mark that does not open the file is data.
TEST(LineReader, TellingAnEightBitFileFromUtf16LosesNoLine) {
    ScratchFolder folder;
    LineReader reader(folder.Write("plain.txt", "a\r\n\xFF\xFE\r\n\xFE\xFF\r\nc"));
    EXPECT_EQ(reader.Utf16ByteOrder(), Utf16Order::NotUtf16);
    EXPECT_EQ(reader.NextLine()->text, "a");
    EXPECT_EQ(reader.NextLine()->text, "\xFF\xFE");
    EXPECT_EQ(reader.Utf16ByteOrder(), Utf16Order::NotUtf16);
    EXPECT_EQ(reader.NextLine()->text, "\xFE\xFF");
    EXPECT_EQ(reader.NextLine()->text, "c");
    EXPECT_EQ(reader.Utf16ByteOrder(), Utf16Order::NotUtf16);
}

TEST(LineReader, AFileThatCannotBeOpenedRaises) {
    ScratchFolder folder;
    EXPECT_EQ(ErrorNumberOf([&] { LineReader reader(folder.Path("missing.txt")); }), FileNotFound);
    EXPECT_EQ(ErrorNumberOf([&] { LineReader reader(folder.Path()); }), PathFileAccessError);
    // A FIFO without a writer would keep the reader waiting for ever.
    ASSERT_EQ(mkfifo(folder.Path("x.qj").c_str(), 0644), 0);
    EXPECT_EQ(ErrorNumberOf([&] { LineReader reader(folder.Path("x.qj")); }), PathFileAccessError);
}

}  // namespace
}  // namespace tesl
