#pragma once
#include <ostream>
#include <vector>

#include <tessaline/readers/qj/QJSurvey.h>
#include "tests/readers/lookup/LookupFixture.h"
#include "tests/readers/Findings.h"

namespace tesl {

inline Text QJFixturePath(const Text& name) { return Text(TESSALINE_TEST_DATA) + "/qj/" + name; }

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
