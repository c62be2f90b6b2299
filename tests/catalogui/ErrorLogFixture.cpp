/*
 * Turns plain values into survey errors and an ordered queue, so that a test can write the input
 * of the error log as one expression.
 */
#include "tests/catalogui/ErrorLogFixture.h"

namespace tesl {

Ref<ISurveyError> MakeError(const Text& fileName, Long lineNumber, const Text& description, Long severity) {
    Ref<GenericSurveyError> error = GenericSurveyError::Create();
    error->put_Filename(fileName);
    error->put_LineNumber(lineNumber);
    error->put_Description(description);
    error->put_severity(severity);
    return error;
}

Ref<ISurveyErrorQueue> QueueOf(const std::vector<Ref<ISurveyError>>& errors) {
    Ref<GenericSurveyErrorQueue> queue = GenericSurveyErrorQueue::Create();
    // Pushes in list order; an empty list gives an empty queue.
    for (const Ref<ISurveyError>& error : errors) queue->Push(error);
    return queue;
}

}  // namespace tesl
