#pragma once
#include <ostream>
#include <vector>

#include "core/model/ISurveyErrorQueue.h"
#include "readers/qj/QJSurvey.h"
#include "tests/readers/lookup/LookupFixture.h"

namespace tesl {

inline Text QJFixturePath(const Text& name) { return Text(TESSALINE_TEST_DATA) + "/qj/" + name; }

// A queued problem as the error log would file it, with the severity that nothing shows.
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
inline std::vector<Finding> Findings(const Ref<ISurveyErrorQueue>& queue) {
    std::vector<Finding> findings;
    while (!queue->IsEmpty()) {
        auto error = queue->Pop();
        findings.push_back({error->LineNumber(), error->severity(), error->Description()});
    }
    return findings;
}

// A new thread with recording services and a value-domain table that knows the point codes
// MH and WV, so that code descriptions come from it rather than from the error log.
class QJSurveyFixture : public LookupFixture {
protected:
    static Ref<QJSurvey> Open(const Text& path) {
        auto survey = QJSurvey::Create();
        survey->OpenSurvey(path);
        return survey;
    }
    static Ref<QJSurvey> OpenFixture(const Text& name) { return Open(QJFixturePath(name)); }

    // Every item of an iterator, in order.
    template <class Iterator>
    static auto Items(const Ref<Iterator>& iterator) {
        std::vector<decltype(iterator->GetNext())> items;
        while (auto item = iterator->GetNext()) items.push_back(item);
        return items;
    }
};

}  // namespace tesl
