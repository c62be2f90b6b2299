/*
 * Turns a failure into an error report at a line the caller names, rather than at the current one.
 */
#include <tessaline/readers/qj/QJFailures.h>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/Severity.h>

namespace tesl {

void QueueFailure(const QJRecordContext& context, Long line, std::string_view procedure, const Text& description) {
    context.ReportAtLine(kErrOperationFailed, SeverityError, procedure, line, description);
}

}  // namespace tesl
