#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <tessaline/platform/automation/Types.h>

namespace tesl::fuzz {

// One input holds several files, separated by this line: the first file is the one the target
// reads, the others its companions (a baseline, a code list, a table). An input without it is
// a single file, so every test fixture is a seed as it stands.
inline constexpr std::string_view kFileSeparator = "\n#FUZZ-FILE\n";

// The input's files, at least one.
std::vector<Text> SplitFiles(const std::uint8_t* data, std::size_t size);

// An upper bound of the file's line numbers: its line ends plus one.
Long LineCountOf(std::string_view bytes);

}  // namespace tesl::fuzz
