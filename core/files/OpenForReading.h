#pragma once
#include <fstream>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// The file opened for reading its bytes as they stand. Raises run-time error 53 when no file
// has the path and 75 when it cannot be opened for reading (a folder, say).
std::ifstream OpenForReading(const Text& path);

}  // namespace tesl
