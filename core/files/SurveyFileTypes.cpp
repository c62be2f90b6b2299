/*
 * Tells survey files apart by the end of their names; only the metadata test also asks the
 * services whether files exist. The three public tests run inside guarded with false as the
 * fallback, and reach HasExtension through EndsWithAny.
 */
#include <tessaline/core/files/SurveyFileTypes.h>

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include <tessaline/core/errors/Guarded.h>
#include <tessaline/platform/automation/KeyCompare.h>
#include <tessaline/platform/system/Services.h>

namespace tesl {
namespace {

Procedure Proc(const char* name) { return {name, "SurveyUtilities", TopLevel, DisplayErrorDialog}; }

bool EndsWithAny(const Text& fileName, std::initializer_list<std::string_view> extensions) {
    return std::any_of(extensions.begin(), extensions.end(),
                       [&](std::string_view extension) { return HasExtension(fileName, extension); });
}

}  // namespace

bool HasExtension(const Text& fileName, std::string_view extension) {
    if (fileName.size() < extension.size()) return false;
    // The size check above keeps this unsigned subtraction from wrapping around.
    const std::string_view tail = std::string_view(fileName).substr(fileName.size() - extension.size());
    return CompareKey(tail, vbTextCompare) == CompareKey(extension, vbTextCompare);
}

Boolean IsValidSurveyFile(const Text& fileName) {
    return guarded(Proc("IsValidSurveyFile"), false,
                   [&] { return EndsWithAny(fileName, {".QJ", ".CL", ".830", ".PRO", ".83", ".27", ".BL"}); });
}

Boolean IsValidTraverseFile(const Text& fileName) {
    // ".83" does not match "LINE.830", whose last three characters are "830"; that is why the
    // survey list names both.
    return guarded(Proc("IsValidTraverseFile"), false, [&] { return EndsWithAny(fileName, {".83", ".27", ".BL"}); });
}

Boolean IsValidSurveyMetadataFile(const Text& fileName) {
    return guarded(Proc("IsValidSurveyMetadataFile"), false, [&] {
        // A name too short to carry the extension is an ordinary file, not a failure.
        if (!EndsWithAny(fileName, {".XML"})) return false;
        Services& services = CurrentServices();
        // Takes off the four characters of ".XML", so "A.830.xml" needs "A.830" to exist as well.
        // EndsWithAny has already shown the name to be long enough.
        return services.FileExists(fileName) && services.FileExists(fileName.substr(0, fileName.size() - 4));
    });
}

}  // namespace tesl
