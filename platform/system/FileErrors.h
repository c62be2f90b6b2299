#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl TESL_API {

// The path as the system takes it. Raises 52 for an empty path or one holding a NUL, which
// the system would cut short and so name another file.
const char* SystemPath(const Text& path);

// Raises the run-time error that the scripting file-system object gives for a failed system
// call: `whenMissing` for a missing file or folder (the caller knows which one it asked for),
// 70 for a refusal, 58 for a name already taken, 61 for a full disk, else 75.
[[noreturn]] void RaiseFileError(int systemError, RuntimeError whenMissing);

}  // namespace tesl
