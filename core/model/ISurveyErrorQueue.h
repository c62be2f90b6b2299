/*
 * Passes problems from the code that finds them to the code that reports them: after a Push of A
 * and then B, the first Pop returns A.
 */
#pragma once
#include <tessaline/core/model/ISurveyError.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>

namespace tesl TESL_API {

// First-in-first-out queue of a reader's problems.
struct TESL_API ISurveyErrorQueue : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"IsEmpty", SlotKind::Method}, {"Push", SlotKind::Method}, {"Pop", SlotKind::Method},
    };
    virtual Boolean IsEmpty() = 0;
    virtual void Push(const Ref<ISurveyError>& error) = 0;
    // There is no way to look without removing: reading an error takes it out of the queue.
    virtual Ref<ISurveyError> Pop() = 0;
};

}  // namespace tesl
