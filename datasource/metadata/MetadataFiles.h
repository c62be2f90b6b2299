#pragma once
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Types.h>
#include <tessaline/platform/system/IXmlPropertySet.h>

namespace tesl {

// The metadata file of a survey file is its name followed by ".xml", in the same folder.
Text MetadataFileName(const Text& surveyFileName);

// Whether the survey file `name` in `folder` has a metadata file: a regular file, looked up in
// that folder only; a name that is no plain file name has none. A failure is reported in the
// error dialog and answers False.
Boolean XMLFileExists(const Text& folder, const Text& name);

// The metadata file's document as a property set. A file that cannot be read or does not
// parse is reported in the error dialog and answers no object.
Ref<IXmlPropertySet> LoadXMLPropSetFromFile(const Text& path);

}  // namespace tesl
