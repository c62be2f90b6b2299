#include <tessaline/core/errors/FileLogEntry.h>

#include <tessaline/core/errors/GenericSurveyErrorQueue.h>
#include <tessaline/core/errors/IErrorLog.h>
#include <tessaline/core/errors/QueueProblem.h>
#include <tessaline/core/state/ThreadState.h>

namespace tesl {

void FileLogEntry(Long severity, const Text& description) {
    const Ref<GenericSurveyErrorQueue> queue = GenericSurveyErrorQueue::Create();
    QueueProblem(queue, LogEntryFileName(), severity, 0, description);
    CurrentErrorLog()->PullErrors(queue);
}

}  // namespace tesl
