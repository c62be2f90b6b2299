/*
 * Both functions cut at the last separator, which belongs to neither part except in the root
 * folder.
 */
#include <tessaline/core/files/SurveyPath.h>

namespace tesl {

Text SurveyFolderOf(std::string_view path) {
    const auto last = path.rfind(kPathSeparator);
    if (last == std::string_view::npos) return {};
    // A length of 0 would make root look like no folder.
    return Text(path.substr(0, last == 0 ? 1 : last));
}

Text SurveyFileNameOf(std::string_view path) {
    const auto last = path.rfind(kPathSeparator);
    return Text(last == std::string_view::npos ? path : path.substr(last + 1));
}

}  // namespace tesl
