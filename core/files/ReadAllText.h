#pragma once
#include <tessaline/platform/automation/Types.h>

namespace tesl {

// The whole file as 8-bit text, line ends included, read through the thread's services.
// Raises 53 when no file has the path and 75 when it is no regular file (a folder, a FIFO).
Text ReadAllText(const Text& path);

}  // namespace tesl
