#include <tessaline/readers/fixedcolumn/LineFailure.h>

#include <new>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/PropogateError.h>
#include <tessaline/core/errors/ReadingFailure.h>
#include <tessaline/core/errors/Severity.h>

namespace tesl {

void QueueLineFailure(const Ref<IMonitor>& monitor, const Text& source, const std::exception& failure) {
    const auto* error = dynamic_cast<const ComError*>(&failure);
    if (dynamic_cast<const std::bad_alloc*>(&failure) || (error && error->Number() == OutOfMemory)) throw;
    const Text description = error ? error->Description() : RuntimeErrorFor(failure).Description();
    PropogateError(monitor->errorQueue(), monitor->Filename(), kErrOperationFailed, SeverityError, source,
                   monitor->LineNumber(), description);
}

}  // namespace tesl
