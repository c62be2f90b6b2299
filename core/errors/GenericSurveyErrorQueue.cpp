#include <tessaline/core/errors/GenericSurveyErrorQueue.h>

#include <cstddef>
#include <utility>

namespace tesl {

Ref<GenericSurveyErrorQueue> GenericSurveyErrorQueue::Create() { return MakeRef<GenericSurveyErrorQueue>(); }

Ref<ISurveyError> GenericSurveyErrorQueue::Pop() {
    if (IsEmpty()) RaiseRuntimeError(SubscriptOutOfRange);
    Ref<ISurveyError> first = std::move(errors_[first_++]);
    // Once half the list is popped it goes: a queue pushed and popped by turns stays small.
    if (2 * first_ >= errors_.size()) {
        errors_.erase(errors_.begin(), errors_.begin() + static_cast<std::ptrdiff_t>(first_));
        first_ = 0;
    }
    return first;
}

}  // namespace tesl
