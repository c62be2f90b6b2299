#pragma once
#include <tessaline/platform/automation/Types.h>

namespace tesl {

// The folder of the loaded tessaline library: reference tables placed beside it win over the
// registry. Found from the library itself, never from the working folder.
Text ProgramFolder();

}  // namespace tesl
