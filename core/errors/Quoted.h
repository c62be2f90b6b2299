#pragma once
#include <cstddef>
#include <string_view>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// How much of a survey file a problem message quotes: enough to find the place, and never so
// much that a huge line, or a long name named again and again, fills the memory with messages.
inline constexpr std::size_t kQuotedFieldBytes = 200;
inline constexpr std::size_t kQuotedLineBytes = 2000;

// The file's content as a message quotes it: whole up to the limit, else its first bytes up to
// the limit followed by "...". A field is one value, name or record text; a line is a whole line.
Text Quoted(std::string_view content, std::size_t limit);
inline Text QuoteField(std::string_view field) { return Quoted(field, kQuotedFieldBytes); }
inline Text QuoteLine(std::string_view line) { return Quoted(line, kQuotedLineBytes); }

}  // namespace tesl
