#pragma once
#include <string_view>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// Whether the name's last characters are the extension, ignoring case; nothing else of the
// name counts and the file system is not asked.
bool HasExtension(const Text& fileName, std::string_view extension);

// What kind of file a catalog entry is, told by its name. Each runs under the common
// handler (top level, error dialog) and answers false on a failure.

// A survey file the system reads: ".qj", ".cl", ".830", ".pro", ".83", ".27" or ".bl", in
// any case. The file need not exist.
Boolean IsValidSurveyFile(const Text& fileName);

// A traverse or baseline file: ".83", ".27" or ".bl", in any case. ".830" is none.
Boolean IsValidTraverseFile(const Text& fileName);

// The metadata file of a survey: the name ends in ".xml" (any case), that file exists and so
// does the file named by the name without its last four characters, whatever its type.
Boolean IsValidSurveyMetadataFile(const Text& fileName);

}  // namespace tesl
