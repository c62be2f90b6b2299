#pragma once
#include <string_view>

#include <tessaline/platform/automation/Date.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl {

// How the host prints the model's values: UTF-8, one value never spanning lines, the
// no-value markers as "<none>".

inline constexpr std::string_view kNone = "<none>";

// A text in UTF-8 (valid UTF-8 kept, every other byte read as Windows-1252) with the backslash
// and the control characters escaped ("\\", "\r", "\n", "\t", else "\xNN" with the control's
// number, the C1 controls that the code page's undefined bytes become too).
Text PrintableText(std::string_view text);

// PrintableText in double quotes, its own double quotes escaped, so an empty text, a text
// with blanks and the text "<none>" stay apart from the markers.
Text QuotedText(std::string_view text);

// The shortest text that reads back as the same double; the marker 0.0001 is "<none>".
Text NumberText(Double value);

// The marker 9999999 is "<none>".
Text IdText(Long value);

// "YYYY-MM-DD hh:mm:ss"; the marker 12/31/2000 is "<none>".
Text DateValueText(Date value);

Text BooleanText(Boolean value);

}  // namespace tesl
