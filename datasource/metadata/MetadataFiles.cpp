/*
 * Names, looks up and loads the metadata document that accompanies a survey file. The lookup and
 * the load each run their body inside guarded, handing it the answer for a failure: False for the
 * lookup, an empty reference for the load.
 */
#include <tessaline/datasource/metadata/MetadataFiles.h>

#include <string>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/Guarded.h>
#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/system/Services.h>
#include <tessaline/platform/system/XmlPropertySet.h>

namespace tesl {
namespace {

Procedure FilesProc(const char* name) { return {name, "SurveyUtilities", TopLevel, DisplayErrorDialog}; }

// A file error keeps the number and description the load reported. Any other failure becomes
// kErrOperationFailed, with the path and byte offset in its text so the bad spot can be found.
[[noreturn]] void RaiseLoadFailure(const Text& path, const XmlResult& result) {
    if (result.status == XmlStatus::FileError) throw ComError(result.number, "LoadXMLPropSetFromFile", result.description);
    throw ComError(kErrOperationFailed, "LoadXMLPropSetFromFile",
                   path + ": " + result.description + " at byte " + std::to_string(result.offset));
}

}  // namespace

Text MetadataFileName(const Text& surveyFileName) { return surveyFileName + ".xml"; }

Boolean XMLFileExists(const Text& folder, const Text& name) {
    return guarded(FilesProc("XMLFileExists"), false,
                   [&] { return CurrentServices().FileExistsIn(folder, MetadataFileName(name)); });
}

Ref<IXmlPropertySet> LoadXMLPropSetFromFile(const Text& path) {
    return guarded(FilesProc("LoadXMLPropSetFromFile"), Ref<IXmlPropertySet>{}, [&] {
        Ref<XmlPropertySet> set = XmlPropertySet::Create();
        const XmlResult loaded = set->LoadFile(path);
        // Raised inside the guarded body, so a set whose load failed is never returned.
        if (!loaded) RaiseLoadFailure(path, loaded);
        return Ref<IXmlPropertySet>(set);
    });
}

}  // namespace tesl
