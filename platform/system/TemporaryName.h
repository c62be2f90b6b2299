#pragma once
#include <string_view>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// Everything up to and including the path's last separator: the folder a name beside the
// path goes into, empty for a bare name (the working folder).
std::string_view FolderPartOf(std::string_view path);

// A hidden name in the folder of `path` that this process has not given before:
// ".tessaline-<process id>-<count><extension>". Another process's files never share it, and a
// file left by an earlier process of the same id is seen by the caller's exclusive create or
// rename, which then asks again.
Text TemporaryNameBeside(std::string_view path, std::string_view extension);

}  // namespace tesl
