#include <tessaline/core/errors/GenericSurveyErrorQueue.h>

namespace tesl {

Ref<GenericSurveyErrorQueue> GenericSurveyErrorQueue::Create() { return MakeRef<GenericSurveyErrorQueue>(); }

Ref<ISurveyError> GenericSurveyErrorQueue::Pop() {
    if (errors_.empty()) RaiseRuntimeError(SubscriptOutOfRange);
    Ref<ISurveyError> first = errors_.front();
    errors_.pop_front();
    return first;
}

}  // namespace tesl
