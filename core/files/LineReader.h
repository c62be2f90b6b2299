#pragma once
#include <fstream>
#include <memory>
#include <optional>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// One physical line of a text file: its bytes without the line end, and its number from 1.
// The number stops at the largest Long: every line after that one has that number too.
struct TextLine {
    Text text;
    Long number = 0;
};

// The byte order of a file saved as UTF-16, as the mark that opens it gives it.
enum class Utf16Order { NotUtf16, LittleEndian, BigEndian };

// Reads an 8-bit text file line by line, as every survey reader and table loader does. A line
// ends in CR LF, LF or a lone CR (as old Macintosh files have it), so no line holds a CR: CR
// CR LF ends two lines, LF CR two as well. A last line without a line end is still a line; a
// file that ends in a line end has no empty last line. The file stays open until the reader
// is destroyed. It is read in large pieces into a buffer of the reader's own, where the line
// ends are found, rather than through the stream a character at a time.
//
// Windows editors put a UTF-8 byte-order mark (EF BB BF) before the first line of a file saved
// as UTF-8: it is no part of that line, so such a file reads as the same file without it. A
// file that opens with a UTF-16 mark (FF FE or FE FF) holds no 8-bit text and yields no lines.
// DOS programs end a file with a Ctrl-Z (1A): as the file's last byte, or before its last line
// end, it is no data either, so the file reads as the same file without it; a 1A anywhere else
// is part of its line.
class LineReader {
public:
    // Raises as OpenForReading does.
    explicit LineReader(const Text& path);

    // The next line, or nothing at the end of the file. Raises run-time error 75 when the
    // file cannot be read further.
    std::optional<TextLine> NextLine();

    // The same, read into the given line, whose text keeps its buffer from line to line: false
    // at the end of the file, the line's text then not to be used.
    bool NextLine(TextLine& line);

    bool AtEndOfFile();

    // The byte order of a file saved as UTF-16, which yields no lines; NotUtf16 for every file
    // that does not open with a UTF-16 mark. Asked before the first line, it reads the first
    // piece of the file, and loses nothing of it.
    Utf16Order Utf16ByteOrder();

protected:
    // For a test: the lines taken as read already, so that the end of the count is reached
    // without a file of thousands of millions of lines.
    void SetLinesRead(Long count) noexcept { lineNumber_ = count; }

private:
    // Reads the next piece of the file into the emptied buffer; false at the end of the file.
    bool Fill();
    // Steps over a UTF-8 mark that opens the file's first piece; false for a UTF-16 file.
    bool ReadStartMark();

    std::ifstream file_;
    std::unique_ptr<char[]> buffer_;
    // The bytes of the buffer not yet read as lines.
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    // A line ended in a CR that was the last byte of its piece: an LF first in the next
    // piece completes that line end.
    bool lineEndOpen_ = false;
    // No piece has been read yet.
    bool atStart_ = true;
    Utf16Order utf16_ = Utf16Order::NotUtf16;
    Long lineNumber_ = 0;
};

}  // namespace tesl
