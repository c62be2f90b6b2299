#include <tessaline/readers/qj/QJFailures.h>

#include <new>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/ReadingFailure.h>
#include <tessaline/core/errors/Severity.h>

namespace tesl {

Text FailureDescription(const std::exception& failure) {
    if (const auto* error = dynamic_cast<const ComError*>(&failure)) return error->Description();
    return RuntimeErrorFor(failure).Description();
}

void QueueFailure(const QJRecordContext& context, Long line, std::string_view procedure,
                  const std::exception& failure) {
    const auto* error = dynamic_cast<const ComError*>(&failure);
    if (dynamic_cast<const std::bad_alloc*>(&failure) || (error && error->Number() == OutOfMemory)) throw;
    context.ReportAtLine(kErrOperationFailed, SeverityError, procedure, line, FailureDescription(failure));
}

}  // namespace tesl
