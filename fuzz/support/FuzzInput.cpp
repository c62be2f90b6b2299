/*
 * Cuts a fuzz input into its files, derives the survey file's name from one of them and counts
 * lines. It touches no file itself; the targets write what it returns.
 */
#include "fuzz/support/FuzzInput.h"

#include <climits>

#include <tessaline/core/files/SurveyFileTypes.h>
#include <tessaline/platform/system/FilePaths.h>

namespace tesl::fuzz {

std::vector<Text> SplitFiles(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<Text> files;
    std::size_t start = 0;
    for (;;) {
        const std::size_t separator = input.find(kFileSeparator, start);
        if (separator == std::string_view::npos) break;
        files.emplace_back(input.substr(start, separator - start));
        start = separator + kFileSeparator.size();
    }
    // The rest is added even when empty, so there is always a files[0]; an input that ends in a
    // separator gets an empty last file.
    files.emplace_back(input.substr(start));
    return files;
}

std::optional<Text> SurveyFileName(const std::vector<Text>& files, std::size_t extensionIndex) {
    const bool given = extensionIndex < files.size() && !files[extensionIndex].empty();
    // An empty file at the index counts as not given, so the name falls back to "survey.qj".
    const Text name = "survey." + (given ? files[extensionIndex] : Text("qj"));
    constexpr std::size_t kCompanionSuffix = 4;  // ".xml"
    // The companion has the longer name, so it sets the limit: with a NAME_MAX of 255, the survey
    // name may have 251 bytes.
    if (name.size() + kCompanionSuffix > NAME_MAX) return std::nullopt;
    if (!IsPlainFileName(name) || !IsValidSurveyFile(name)) return std::nullopt;
    return name;
}

Long LineCountOf(std::string_view bytes) {
    Long lineEnds = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // CR LF is one line end; a lone CR is one as well as a lone LF.
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) ++lineEnds;
    }
    return lineEnds + 1;
}

}  // namespace tesl::fuzz
