#pragma once
#include <cstddef>
#include <vector>

#include <tessaline/core/model/ISurveyErrorQueue.h>
#include <tessaline/platform/automation/Export.h>

namespace tesl TESL_API {

// A reader's problems, first in first out. Pushing keeps the caller's object itself.
class TESL_API GenericSurveyErrorQueue final : public ISurveyErrorQueue {
public:
    static Ref<GenericSurveyErrorQueue> Create();

    Boolean IsEmpty() override { return first_ == errors_.size(); }
    void Push(const Ref<ISurveyError>& error) override { errors_.push_back(error); }
    // Raises run-time error 9 on an empty queue and changes nothing.
    Ref<ISurveyError> Pop() override;

private:
    // The errors not yet popped start at first_. A new queue allocates nothing: one is made
    // for every entry filed straight into the log.
    std::vector<Ref<ISurveyError>> errors_;
    std::size_t first_ = 0;
};

}  // namespace tesl
