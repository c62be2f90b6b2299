// An outside program built against the installed package: it queues a problem and reads it back.
#include <cstdio>

#include <tessaline/core/errors/GenericSurveyError.h>
#include <tessaline/core/errors/GenericSurveyErrorQueue.h>

int main() {
    auto queue = tesl::GenericSurveyErrorQueue::Create();
    auto error = tesl::GenericSurveyError::Create();
    error->put_Description("installed");
    queue->Push(error);
    const tesl::Text text = queue->Pop()->ToString();
    std::puts(text.c_str());
    return text == "Line Number : 0 installed" && queue->IsEmpty() ? 0 : 1;
}
