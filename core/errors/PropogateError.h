#pragma once
#include <tessaline/core/model/ISurveyErrorQueue.h>

namespace tesl {

// Queues a numbered problem of a survey file as a new error record. A fatal one (severity 2)
// is also reported at once in the error dialog, as is any failure on the way (an absent
// queue, say); the caller never sees an error, save running out of memory during a reading,
// which ends the reading.
void PropogateError(const Ref<ISurveyErrorQueue>& queue, const Text& fileName, Long number, Long severity,
                    const Text& source, Long lineNumber, const Text& description);

}  // namespace tesl
