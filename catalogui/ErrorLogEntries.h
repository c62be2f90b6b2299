#pragma once
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// One entry of the error-log window, as its tree holds it.
struct TESL_API ErrorLogEntry {
    Text fileName;
    // Unique in the log: file, line and description.
    Text key;
    // What the window shows: "(Line : n) description", or the description alone.
    Text text;
    // The error's line (0 or -1 for one not tied to a line) and description.
    Long line = 0;
    Text description;
};

// The entries of the calling thread's error-log window, file by file, in the window's order.
std::vector<ErrorLogEntry> ErrorLogEntries();

}  // namespace tesl
