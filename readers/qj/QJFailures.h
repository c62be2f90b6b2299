#pragma once
#include <cstddef>
#include <exception>
#include <string_view>
#include <vector>

#include <tessaline/readers/qj/QJRecordContext.h>

namespace tesl {

// For a failure that belongs to one record, one point or one feature: queues it as -200010
// with its own description at the line given, so that the reading goes on without what failed.
// Running out of memory belongs to the whole reading: it is raised again, as it is. Call it only
// inside a catch block.
void QueueFailure(const QJRecordContext& context, Long line, std::string_view procedure,
                  const std::exception& failure);

// Runs the step; when it fails, queues the failure at the line (above) and answers false.
template <class Step>
bool Settled(const QJRecordContext& context, Long line, std::string_view procedure, Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        QueueFailure(context, line, procedure, failure);
        return false;
    }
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
