/*
 * Cuts table lines into fields and brings words to the one form in which they are stored and
 * compared.
 */
#include <tessaline/core/reference/TableText.h>

#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/automation/KeyCompare.h>

namespace tesl {

std::vector<Text> SplitFields(std::string_view line, std::string_view delimiter) {
    // An empty delimiter would be found at start each time without moving it, and the loop below
    // would not end.
    if (delimiter.empty()) return {Text(line)};
    std::vector<Text> fields;
    std::size_t start = 0;
    for (auto found = line.find(delimiter); found != std::string_view::npos; found = line.find(delimiter, start)) {
        fields.emplace_back(line.substr(start, found - start));
        start = found + delimiter.size();
    }
    fields.emplace_back(line.substr(start));
    return fields;
}

Text UpperCased(std::string_view text) { return CompareKey(text, vbTextCompare); }

Text TableKey(std::string_view text) { return UpperCased(TrimBlanks(text)); }

}  // namespace tesl
