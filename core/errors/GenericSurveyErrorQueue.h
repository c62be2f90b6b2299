#pragma once
#include <deque>

#include <tessaline/core/model/ISurveyErrorQueue.h>
#include <tessaline/platform/automation/Export.h>

namespace tesl TESL_API {

// A reader's problems, first in first out. Pushing keeps the caller's object itself.
class GenericSurveyErrorQueue final : public ISurveyErrorQueue {
public:
    static Ref<GenericSurveyErrorQueue> Create();

    Boolean IsEmpty() override { return errors_.empty(); }
    void Push(const Ref<ISurveyError>& error) override { errors_.push_back(error); }
    // Raises run-time error 9 on an empty queue and changes nothing.
    Ref<ISurveyError> Pop() override;

private:
    std::deque<Ref<ISurveyError>> errors_;
};

}  // namespace tesl
