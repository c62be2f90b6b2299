#pragma once
#include <tessaline/core/files/LineReader.h>

namespace tesl {

// A table saved as UTF-16 yields its loader no lines, which would read as an empty table with
// no word of why. Raises the problem for a table opened so (source and what the table holds
// name it), so that the loader reports it as it reports a table it cannot read; nothing for a
// table of 8-bit text.
void RefuseUtf16Table(LineReader& reader, const Text& tableFileName, const Text& source, const Text& contents);

}  // namespace tesl
