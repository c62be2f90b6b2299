#pragma once
#include <vector>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// The non-empty pieces of the text between occurrences of the delimiter (compared exactly),
// in order. An empty delimiter leaves the text whole.
std::vector<Text> SplitNonEmpty(const Text& text, const Text& delimiter);

// Up to length characters of the line from position start (counting from 1), blanks kept;
// fewer when the line ends first. Raises run-time error 5 for a start below 1 or a negative
// length.
Text FixedColumns(const Text& line, Long start, Long length);

// Up to length characters of the line from position start (counting from 1), trimmed of
// blanks; fewer when the line ends first. Raises run-time error 5 for a start below 1 or a
// negative length.
Text GetFixedField(const Text& line, Long start, Long length);

}  // namespace tesl
