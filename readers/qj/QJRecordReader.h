#pragma once
#include <vector>

#include <tessaline/core/files/LineReader.h>

namespace tesl {

// Cuts a QJ file into records. Every physical line is trimmed of blanks (tabs stay); blank
// lines and comments (first character ";") are skipped. A line whose first character is "#"
// is a record by itself; a run of other lines is one data block, delivered as one text in
// which every line is followed by CR LF, and ended by the next record line or the end of the
// file (blank and comment lines inside it do not end it).
//
// The line number counts every physical line consumed, from 1. After a record line it is that
// line's number; after a data block, the number of the last line the block consumed, and each
// of the block's lines keeps its own number. The record line that ends a block is held back,
// not consumed, until the next call.
class QJRecordReader {
public:
    // Raises run-time error 53 when no file has the path and 75 when it cannot be read.
    explicit QJRecordReader(const Text& path);

    // The next record, or an empty text at the end of the file (a data block is never empty).
    // The text is the reader's own and stays valid until the next call.
    const Text& ReadNextRecord();

    // The number of the last line consumed; 0 before the first.
    Long LineNumber() const { return lineNumber_; }
    // The numbers of the lines of the data block read last, one per line in its order; empty
    // after a record line.
    const std::vector<Long>& DataLineNumbers() const { return dataLineNumbers_; }
    // A file saved as UTF-16 yields no records.
    Utf16Order Utf16ByteOrder() { return file_.Utf16ByteOrder(); }

private:
    // Reads the next physical line into line_, unless one is held back; false at the end.
    bool NextLine();

    LineReader file_;
    // The line last read; its buffer and the record's serve every line and record, so reading
    // costs no allocation per line.
    TextLine line_;
    Text record_;
    std::vector<Long> dataLineNumbers_;
    // line_ is a record line read ahead to end a data block.
    bool heldBack_ = false;
    Long lineNumber_ = 0;
};

}  // namespace tesl
