#pragma once
#include <ostream>
#include <vector>

#include <tessaline/core/model/ISurveyErrorQueue.h>

namespace tesl {

// A queued problem as the tests compare it: line, severity and description.
struct Finding {
    Long line;
    Long severity;
    Text description;
    friend bool operator==(const Finding&, const Finding&) = default;
};

inline void PrintTo(const Finding& finding, std::ostream* out) {
    *out << finding.line << "/" << finding.severity << " \"" << finding.description << "\"";
}

// Empties the queue, oldest first.
inline std::vector<Finding> DrainFindings(const Ref<ISurveyErrorQueue>& queue) {
    std::vector<Finding> findings;
    while (!queue->IsEmpty()) {
        auto error = queue->Pop();
        findings.push_back({error->LineNumber(), error->severity(), error->Description()});
    }
    return findings;
}

}  // namespace tesl
