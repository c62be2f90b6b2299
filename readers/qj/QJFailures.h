#pragma once
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include <tessaline/core/errors/ReadingFailure.h>
#include <tessaline/readers/qj/QJRecordContext.h>

namespace tesl {

// Queues a failure that belongs to one record, one point or one feature as -200010 with its
// own description at the line given.
void QueueFailure(const QJRecordContext& context, Long line, std::string_view procedure, const Text& description);

// Runs the step; when it fails, queues the failure at the line (above) and answers false, so
// that the reading goes on without what failed (LeftOutOnFailure).
template <class Step>
bool Settled(const QJRecordContext& context, Long line, std::string_view procedure, Step&& step) {
    return LeftOutOnFailure(std::forward<Step>(step),
                            [&](const Text& description) { QueueFailure(context, line, procedure, description); });
}

// Runs the step on every feature of the list, in order, and leaves out of the list each one
// whose step failed, its failure queued at the line where it was declared. A feature left out
// is no longer the open one either, so that closing it reports nothing more.
template <class Feature, class Step>
void LeaveOutFailing(const QJRecordContext& context, std::vector<Ref<Feature>>& features, Ref<Feature>& open,
                     std::string_view procedure, Step&& step) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < features.size(); ++i) {
        Ref<Feature>& feature = features[i];
        if (Settled(context, feature->DeclaredLine(), procedure, [&] { step(feature); })) {
            if (kept != i) features[kept] = std::move(feature);
            ++kept;
        } else if (open.Is(feature)) {
            open = nullptr;
        }
    }
    features.resize(kept);
}

}  // namespace tesl
