#include <tessaline/readers/qj/QJFailures.h>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/ReadingFailure.h>
#include <tessaline/core/errors/Severity.h>

namespace tesl {

void QueueFailure(const QJRecordContext& context, Long line, std::string_view procedure,
                  const std::exception& failure) {
    PassOnOutOfMemory(failure);
    context.ReportAtLine(kErrOperationFailed, SeverityError, procedure, line, FailureDescription(failure));
}

}  // namespace tesl
