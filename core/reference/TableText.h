#pragma once
#include <string_view>
#include <vector>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// The fields of a line between occurrences of the delimiter, empty ones included, in order:
// n delimiters give n + 1 fields. An empty delimiter leaves the line whole. No quoting.
std::vector<Text> SplitFields(std::string_view line, std::string_view delimiter);

// The text upper-cased as keys ignoring case are (FoldCase): a table saved in the code page or
// as UTF-8 keeps its characters, blanks kept.
Text UpperCased(std::string_view text);

// The form of a table's names, keys and values: trimmed of blanks and upper-cased.
Text TableKey(std::string_view text);

}  // namespace tesl
