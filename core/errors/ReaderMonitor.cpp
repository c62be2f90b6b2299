#include <tessaline/core/errors/ReaderMonitor.h>

#include <tessaline/core/errors/GenericSurveyError.h>
#include <tessaline/core/errors/GenericSurveyErrorQueue.h>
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
    monitor->queue_ = queue;
    return monitor;
}

void ReaderMonitor::AppendError(const Text& message) {
    auto error = GenericSurveyError::Create();
    error->put_Description(message);
    error->put_LineNumber(lineNumber_);
    error->put_Filename(fileName_);
    queue_->Push(error);
}

}  // namespace tesl
