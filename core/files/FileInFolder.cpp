#include <tessaline/core/files/FileInFolder.h>

#include <filesystem>
#include <system_error>

#include <tessaline/core/files/SurveyPath.h>
#include <tessaline/platform/automation/KeyCompare.h>
#include <tessaline/platform/system/Services.h>

namespace tesl {

std::optional<Text> FindFileIgnoringCase(const Text& folder, const Text& name) {
    const Text exact = JoinSurveyPath(folder, name);
    if (CurrentServices().FileExists(exact)) return exact;

    const Text wanted = CompareKey(name, vbTextCompare);
    std::optional<Text> found;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder.empty() ? Text(".") : folder, error), end;
         !error && entry != end; entry.increment(error)) {
        // Every survey opened without the file scans its folder: the name, whose folding keeps
        // its length, is looked at before the entry's type.
        const Text candidate = entry->path().filename().string();
        if (candidate.size() != wanted.size() || CompareKey(candidate, vbTextCompare) != wanted) continue;
        std::error_code ignored;
        if (!entry->is_regular_file(ignored)) continue;
        if (!found || candidate < *found) found = candidate;
    }
    if (!found) return std::nullopt;
    return JoinSurveyPath(folder, *found);
}

}  // namespace tesl
