#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>
#include <tessaline/platform/system/FileSteps.h>

namespace tesl TESL_API {

// Gives a file its new name in one step. Without `replace`, an existing file at the new name
// is never touched: run-time error 58. Other failures raise as RaiseFileError does, with 76
// for a missing file or folder. Each system call is one of `steps`.
void RenameFile(const Text& from, const Text& to, bool replace, FileSteps& steps);

}  // namespace tesl
