#include <tessaline/readers/qj/QJRecordReader.h>

#include <utility>

#include <tessaline/platform/automation/Conversions.h>

namespace tesl {

QJRecordReader::QJRecordReader(const Text& path) : file_(path) {}

std::optional<TextLine> QJRecordReader::NextLine() {
    if (heldBack_) return std::exchange(heldBack_, std::nullopt);
    return file_.NextLine();
}

Text QJRecordReader::ReadNextRecord() {
    Text block;
    while (std::optional<TextLine> line = NextLine()) {
        const std::string_view trimmed = TrimBlanks(line->text);
        const bool recordLine = !trimmed.empty() && trimmed.front() == '#';
        if (recordLine && !block.empty()) {
            heldBack_ = std::move(line);
            return block;
        }
        lineNumber_ = line->number;
        if (trimmed.empty() || trimmed.front() == ';') continue;
        if (recordLine) return Text(trimmed);
        block.append(trimmed).append("\r\n");
    }
    return block;
}

}  // namespace tesl
