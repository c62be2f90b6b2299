#pragma once
#include <exception>

#include <tessaline/core/model/IMonitor.h>

namespace tesl {

// For a failure that belongs to one line, one point or one section of a fixed-column file:
// queues it as -200010 with its own description at the monitor's current line, so that the
// reading goes on without what failed. Running out of memory belongs to the whole reading: it
// is raised again, as it is. Call it only inside a catch block.
void QueueLineFailure(const Ref<IMonitor>& monitor, const Text& source, const std::exception& failure);

// Runs the step; when it fails, queues the failure at the current line (above) and answers
// false.
template <class Step>
bool ReadOrQueueFailure(const Ref<IMonitor>& monitor, const Text& source, Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        QueueLineFailure(monitor, source, failure);
        return false;
    }
}

}  // namespace tesl
