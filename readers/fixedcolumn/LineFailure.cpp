#include <tessaline/readers/fixedcolumn/LineFailure.h>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/PropogateError.h>
#include <tessaline/core/errors/ReadingFailure.h>
#include <tessaline/core/errors/Severity.h>

namespace tesl {

void QueueLineFailure(const Ref<IMonitor>& monitor, const Text& source, const std::exception& failure) {
    PassOnOutOfMemory(failure);
    PropogateError(monitor->errorQueue(), monitor->Filename(), kErrOperationFailed, SeverityError, source,
                   monitor->LineNumber(), FailureDescription(failure));
}

}  // namespace tesl
