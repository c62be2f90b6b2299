#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// One record of a QJ file with every tab replaced by a blank, cut into its parts:
//   tag:  the first two characters upper-cased ("#h" reads as "#H");
//   code: characters 3 and 4 exactly as written, shorter at the end of the record;
//   text: everything from the first blank on, trimmed; empty when the record has no blank.
// The first blank may fall inside the code: "#H1 ABC" has the code "1 " and the text "ABC".
struct QJRecord {
    Text record;
    Text tag;
    Text code;
    Text text;

    // A data block rather than a tagged record line.
    bool IsDataBlock() const { return tag.empty() || tag.front() != '#'; }
};

QJRecord SplitRecord(Text record);

// The tokens from the given 0-based position on, joined by the separator; empty when there
// are none.
Text JoinTokens(const std::vector<Text>& tokens, std::size_t first, std::string_view separator);

// The value of a record code that reads as a number, as an integer; nothing for any other.
std::optional<Long> CodeNumber(const Text& code);

}  // namespace tesl
