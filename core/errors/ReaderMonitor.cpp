/*
 * Stamps each reported message with the file and line the monitor holds at that moment, and
 * registers the class for creation by name.
 */
#include <tessaline/core/errors/ReaderMonitor.h>

#include <tessaline/core/errors/GenericSurveyErrorQueue.h>
#include <tessaline/core/errors/QueueProblem.h>
#include <tessaline/core/errors/Severity.h>
#include <tessaline/core/model/ModelGuids.h>
#include <tessaline/platform/automation/ClassRegistry.h>

namespace tesl {

// Created by another program, a monitor has no file and a new empty queue.
static ClassRegistration registration({
    "Tesl.IMonitor",
    Guid::Parse(guids::CLSID_IMonitor),
    true,
    [] { return Ref<IObject>(ReaderMonitor::Create({}, GenericSurveyErrorQueue::Create())); },
});

Ref<ReaderMonitor> ReaderMonitor::Create(const Text& fileName, const Ref<ISurveyErrorQueue>& queue) {
    auto monitor = MakeRef<ReaderMonitor>();
    monitor->fileName_ = fileName;
    // The queue is shared, so what the monitor reports appears in the caller's queue.
    monitor->queue_ = queue;
    return monitor;
}

void ReaderMonitor::AppendError(const Text& message) {
    // The line is the last one set, or 0 before any; set it before reporting.
    QueueProblem(queue_, fileName_, SeverityError, lineNumber_, message);
}

}  // namespace tesl
