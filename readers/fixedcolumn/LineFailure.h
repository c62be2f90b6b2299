#pragma once
#include <utility>

#include <tessaline/core/errors/ReadingFailure.h>
#include <tessaline/core/model/IMonitor.h>

namespace tesl {

// Queues a failure that belongs to one line, one point or one section of a fixed-column file as
// -200010 with its own description at the monitor's current line.
void QueueLineFailure(const Ref<IMonitor>& monitor, const Text& source, const Text& description);

// Runs the step; when it fails, queues the failure at the current line (above) and answers
// false, so that the reading goes on without what failed (LeftOutOnFailure).
template <class Step>
bool ReadOrQueueFailure(const Ref<IMonitor>& monitor, const Text& source, Step&& step) {
    return LeftOutOnFailure(std::forward<Step>(step),
                            [&](const Text& description) { QueueLineFailure(monitor, source, description); });
}

}  // namespace tesl
