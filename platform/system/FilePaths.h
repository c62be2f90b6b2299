#pragma once
#include <string_view>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

inline constexpr char kPathSeparator = '/';

// The folder, the separator and the name; the name alone when there is no folder. A folder
// that already ends in the separator gets no second one.
Text JoinPath(std::string_view folder, std::string_view name);

// Whether a name that came from outside is a plain file name inside its folder: not empty,
// not "." or "..", free of either kind of separator and of NUL, and with no drive in front.
bool IsPlainFileName(std::string_view name);

}  // namespace tesl
