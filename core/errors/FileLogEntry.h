#pragma once
#include <tessaline/platform/automation/Types.h>

namespace tesl {

// Files one entry, tied to no line, in the thread's error log under the file that such entries
// name (LogEntryFileName).
void FileLogEntry(Long severity, const Text& description);

}  // namespace tesl
