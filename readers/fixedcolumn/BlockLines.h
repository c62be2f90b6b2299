#pragma once
#include <string_view>
#include <vector>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// The TXB830 and PRO readers hand a block of lines from their record reading to its parser
// as one text, every line followed by CR LF.
inline constexpr std::string_view kBlockLineEnd = "\r\n";

// The lines of a block. Text after the last CR LF is no line, so a text without CR LF has none.
std::vector<Text> SplitBlockLines(const Text& block);

}  // namespace tesl
