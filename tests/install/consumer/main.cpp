// An outside program built against the installed package: it queues a problem and reads it
// back, and tests a point against an envelope (the platform's geometry needs nothing more).
#include <cstdio>

#include <tessaline/core/errors/GenericSurveyError.h>
#include <tessaline/core/errors/GenericSurveyErrorQueue.h>
#include <tessaline/platform/geometry/Envelope.h>
#include <tessaline/platform/geometry/Point.h>

int main() {
    auto queue = tesl::GenericSurveyErrorQueue::Create();
    auto error = tesl::GenericSurveyError::Create();
    error->put_Description("installed");
    queue->Push(error);
    const tesl::Text text = queue->Pop()->ToString();
    std::puts(text.c_str());

    auto point = tesl::Point::Create();
    point->PutCoords(5, 5);
    auto envelope = tesl::Envelope::Create();
    envelope->PutCoords(0, 0, 10, 10);
    return text == "Line Number : 0 installed" && queue->IsEmpty() && point->Within(envelope) ? 0 : 1;
}
