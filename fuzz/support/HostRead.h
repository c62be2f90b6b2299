#pragma once
#include <tessaline/platform/automation/Types.h>

namespace tesl::fuzz {

// What `tessaline-host read` prints for the file, read by a fresh factory on a fresh state.
// An open or a getter may fail only with a ComError, which the report shows as the host does.
Text ReadAsTheHostPrints(const Text& path);

// Reads the file twice, each time afresh, and holds every reader's promise for it: the two
// reports are the same, and every queued error's line lies between 1 and `lineCount`, or is
// -1 or 0 (no line).
void CheckReading(const Text& path, Long lineCount);

}  // namespace tesl::fuzz
