#pragma once
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <system_error>
#include <utility>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// Surveys written once on first use, by the writer and the size asked for, into one temporary
// folder that is removed at exit.
template <class Survey>
class SurveyFiles {
public:
    using Writer = Survey (*)(const Text& folder, Long size);

    SurveyFiles() {
        Text pattern = (std::filesystem::temp_directory_path() / "tessaline-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) folder_ = pattern;
    }
    ~SurveyFiles() {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    SurveyFiles(const SurveyFiles&) = delete;
    SurveyFiles& operator=(const SurveyFiles&) = delete;

    const Survey& Get(Writer writer, Long size) {
        const auto key = std::make_pair(writer, size);
        auto found = surveys_.find(key);
        if (found == surveys_.end()) found = surveys_.emplace(key, writer(folder_, size)).first;
        return found->second;
    }

private:
    Text folder_;
    std::map<std::pair<Writer, Long>, Survey> surveys_;
};

// The benchmark's one set of files of a kind of survey.
template <class Survey>
SurveyFiles<Survey>& Files() {
    static SurveyFiles<Survey> files;
    return files;
}

}  // namespace tesl
