#include <tessaline/core/errors/QueueProblem.h>

#include <tessaline/core/errors/GenericSurveyError.h>

namespace tesl {

Ref<ISurveyError> QueueProblem(const Ref<ISurveyErrorQueue>& queue, const Text& fileName, Long severity,
                               Long lineNumber, const Text& description) {
    auto error = GenericSurveyError::Create();
    error->put_Description(description);
    error->put_Filename(fileName);
    error->put_LineNumber(lineNumber);
    error->put_severity(severity);
    queue->Push(error);
    return error;
}

}  // namespace tesl
