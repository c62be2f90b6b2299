/*
 * Builds one error record and hands the same object to the queue and the caller.
 */
#include <tessaline/core/errors/QueueProblem.h>

#include <utility>

#include <tessaline/core/errors/GenericSurveyError.h>

namespace tesl {

Ref<ISurveyError> QueueProblem(const Ref<ISurveyErrorQueue>& queue, Text fileName, Long severity, Long lineNumber,
                               Text description) {
    auto error = GenericSurveyError::Create();
    error->put_Description(std::move(description));
    error->put_Filename(std::move(fileName));
    error->put_LineNumber(lineNumber);
    error->put_severity(severity);
    // Pushed last, so a failure while the record is being filled leaves the queue unchanged.
    queue->Push(error);
    return error;
}

}  // namespace tesl
