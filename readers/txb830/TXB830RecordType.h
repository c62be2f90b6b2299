#pragma once
#include <tessaline/platform/automation/Types.h>

namespace tesl {

// The type of a line of a section block, columns 9 to 11 as written: "A01" for the section
// line, "A02" for the reading, any other text for a data line.
Text RecordTypeOf(const Text& line);

// A line of a section block that is an A01 record: it starts a section of its own.
bool IsSectionLineRecord(const Text& line);

// The section a record names: columns 1 to 6, trimmed of blanks.
Text SectionIdOf(const Text& line);

}  // namespace tesl
