/*
 * Cuts fields out of survey lines, either at a delimiter or at fixed columns. GetFixedField is
 * FixedColumns with the blanks trimmed, so the argument checks and the rule for short lines sit in
 * FixedColumns alone.
 */
#include <tessaline/core/parse/TextFields.h>

#include <string_view>

#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {

std::vector<Text> SplitNonEmpty(const Text& text, const Text& delimiter) {
    std::vector<Text> pieces;
    // Needs its own branch: an empty delimiter is found at every position without moving start,
    // and the loop below would not end.
    if (delimiter.empty()) {
        if (!text.empty()) pieces.push_back(text);
        return pieces;
    }
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(delimiter, start);
        if (end == Text::npos) end = text.size();
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + delimiter.size();
    }
    return pieces;
}

Text FixedColumns(const Text& line, Long start, Long length) {
    if (start < 1 || length < 0) RaiseRuntimeError(InvalidProcedureCall);
    auto first = static_cast<std::size_t>(start - 1);
    // substr throws for a start beyond the end of the text, so a short line is answered here with
    // an empty field.
    if (first >= line.size()) return {};
    return line.substr(first, static_cast<std::size_t>(length));
}

Text GetFixedField(const Text& line, Long start, Long length) {
    return Text(TrimBlanks(FixedColumns(line, start, length)));
}

}  // namespace tesl
