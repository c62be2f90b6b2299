/*
 * Queues the problem, then throws a fatal one inside its own guarded body, so that the common
 * handler reports it.
 */
#include <tessaline/core/errors/PropogateError.h>

#include <tessaline/core/errors/Guarded.h>
#include <tessaline/core/errors/QueueProblem.h>
#include <tessaline/core/errors/Severity.h>

namespace tesl {

void PropogateError(const Ref<ISurveyErrorQueue>& queue, const Text& fileName, Long number, Long severity,
                    const Text& source, Long lineNumber, const Text& description) {
    guarded({"PropogateError", "SurveyUtilities", TopLevel, DisplayErrorDialog}, [&] {
        const Ref<ISurveyError> error = QueueProblem(queue, fileName, severity, lineNumber, description);
        // By now the record is queued; the number and source travel only in this ComError.
        if (severity == SeverityFatal) throw ComError(number, source, error->ToString());
    });
}

}  // namespace tesl
