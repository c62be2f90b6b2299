/*
 * Queues a failed step as an error. File name and line number are read from the monitor during the
 * call, so it must still stand at the failing line.
 */
#include <tessaline/readers/fixedcolumn/LineFailure.h>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/PropogateError.h>
#include <tessaline/core/errors/Severity.h>

namespace tesl {

void QueueLineFailure(const Ref<IMonitor>& monitor, const Text& source, const Text& description) {
    PropogateError(monitor->errorQueue(), monitor->Filename(), kErrOperationFailed, SeverityError, source,
                   monitor->LineNumber(), description);
}

}  // namespace tesl
