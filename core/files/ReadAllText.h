#pragma once
#include <tessaline/platform/automation/Types.h>

namespace tesl {

// The whole file as 8-bit text, line ends included. Raises as OpenForReading does.
Text ReadAllText(const Text& path);

}  // namespace tesl
