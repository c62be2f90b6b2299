/*
 * Cuts a raw line into tag, code and text, and offers helpers for token lists and numeric codes.
 */
#include <tessaline/readers/qj/QJRecord.h>

#include <algorithm>

#include <tessaline/core/reference/TableText.h>
#include <tessaline/platform/automation/Conversions.h>

namespace tesl {

QJRecord SplitRecord(Text record) {
    std::replace(record.begin(), record.end(), '\t', ' ');
    QJRecord split;
    split.tag = UpperCased(record.substr(0, 2));
    // The size test is needed because substr throws when its start lies past the end, as for a
    // one-character record.
    if (record.size() > 2) split.code = record.substr(2, 2);
    const std::size_t blank = record.find(' ');
    if (blank != Text::npos) split.text = Text(TrimBlanks(std::string_view(record).substr(blank)));
    // Moved last, since the other parts are cut from it.
    split.record = std::move(record);
    return split;
}

Text JoinTokens(const std::vector<Text>& tokens, std::size_t first, std::string_view separator) {
    Text joined;
    for (std::size_t i = first; i < tokens.size(); ++i) {
        if (i > first) joined.append(separator);
        joined.append(tokens[i]);
    }
    return joined;
}

std::optional<Long> CodeNumber(const Text& code) {
    if (!IsNumeric(code)) return std::nullopt;
    return ToLong(ToDouble(code));
}

}  // namespace tesl
