#pragma once
#include <string_view>

#include <tessaline/platform/automation/Types.h>
#include <tessaline/platform/system/FilePaths.h>

namespace tesl {

// A survey file is named everywhere by one string: its folder, the separator and its file
// name. These are the only places that join and split such a string; whether a name from
// outside is a plain file name is IsPlainFileName.

// The folder, the separator and the file name; the file name alone when there is no folder.
inline Text JoinSurveyPath(std::string_view folder, std::string_view fileName) { return JoinPath(folder, fileName); }

// Everything before the last separator: empty when there is none, the separator itself for a
// file in the root folder.
Text SurveyFolderOf(std::string_view path);

// Everything after the last separator; the whole path when there is none.
Text SurveyFileNameOf(std::string_view path);

}  // namespace tesl
