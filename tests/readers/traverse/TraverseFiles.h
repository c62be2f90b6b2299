/*
 * Helpers shared by the traverse tests: they open a test file through the reader and turn its
 * error queue into plain values that compare with ==.
 */
#pragma once
#include <ostream>
#include <vector>

#include <tessaline/core/model/ISurveyErrorQueue.h>
#include <tessaline/readers/traverse/ZKVTraverse.h>

namespace tesl {

inline Text TraverseFixture(const char* name) {
    return Text(TESSALINE_TEST_DATA) + "/traverse/" + name;
}

inline Ref<ZKVTraverse> OpenTraverseFixture(const char* name) {
    auto traverse = ZKVTraverse::Create();
    traverse->OpenTraverse(TraverseFixture(name));
    return traverse;
}

// File name and severity are left out, so a test that cares about them must pop the error itself.
struct QueuedError {
    Long line;
    Text description;
    friend bool operator==(const QueuedError&, const QueuedError&) = default;
};

// Empties the queue, oldest first.
inline std::vector<QueuedError> DrainErrors(const Ref<ISurveyErrorQueue>& queue) {
    std::vector<QueuedError> errors;
    // Pop removes what it returns, so a second drain gives only what was reported in between.
    while (!queue->IsEmpty()) {
        auto error = queue->Pop();
        errors.push_back({error->LineNumber(), error->Description()});
    }
    return errors;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// QueuedError.
inline void PrintTo(const QueuedError& error, std::ostream* out) {
    *out << error.line << " \"" << error.description << "\"";
}

}  // namespace tesl
