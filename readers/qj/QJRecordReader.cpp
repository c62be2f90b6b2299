/*
 * Works with one line of look-ahead: the "#" line that ends a data block stays in line_, and
 * heldBack_ makes NextLine serve it again on the next call.
 */
#include <tessaline/readers/qj/QJRecordReader.h>

#include <tessaline/platform/automation/Conversions.h>

namespace tesl {

QJRecordReader::QJRecordReader(const Text& path) : file_(path) {}

bool QJRecordReader::NextLine() {
    if (heldBack_) {
        heldBack_ = false;
        return true;
    }
    return file_.NextLine(line_);
}

const Text& QJRecordReader::ReadNextRecord() {
    record_.clear();
    dataLineNumbers_.clear();
    while (NextLine()) {
        const std::string_view trimmed = TrimBlanks(line_.text);
        const bool recordLine = !trimmed.empty() && trimmed.front() == '#';
        if (recordLine && !record_.empty()) {
            heldBack_ = true;
            return record_;
        }
        // Set only past the hold-back test, so a finished block reports its own last line and not
        // the number of the record line read ahead.
        lineNumber_ = line_.number;
        if (trimmed.empty() || trimmed.front() == ';') continue;
        if (recordLine) return record_.assign(trimmed);
        record_.append(trimmed).append("\r\n");
        dataLineNumbers_.push_back(lineNumber_);
    }
    return record_;
}

}  // namespace tesl
