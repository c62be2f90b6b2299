#pragma once
#include <fstream>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// The file opened for reading its bytes as they stand. Raises run-time error 53 when no file
// has the path and 75 when it is no regular file (a folder, a FIFO that would never answer)
// or cannot be opened for reading.
std::ifstream OpenForReading(const Text& path);

}  // namespace tesl
