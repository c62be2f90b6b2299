#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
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

// "survey." and the extension the input's file at that index gives ("qj" when there is none):
// nothing unless it is a survey file's plain name that the scratch folder can hold, together
// with its ".xml" companion. A longer name would fail the harness, not the data source.
std::optional<Text> SurveyFileName(const std::vector<Text>& files, std::size_t extensionIndex);

// An upper bound of the file's line numbers: its line ends (CR LF, LF or a lone CR) plus one.
Long LineCountOf(std::string_view bytes);

}  // namespace tesl::fuzz
