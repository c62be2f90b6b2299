#pragma once
#include <tessaline/core/model/ISurveyErrorQueue.h>

namespace tesl {

// The one way a problem record is queued: every report of a survey file's problem ends here.
// Gives the queued record, which keeps no error number. A failure on the way (no queue, say)
// reaches the caller.
Ref<ISurveyError> QueueProblem(const Ref<ISurveyErrorQueue>& queue, Text fileName, Long severity, Long lineNumber,
                               Text description);

}  // namespace tesl
