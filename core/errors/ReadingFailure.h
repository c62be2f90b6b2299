#pragma once
#include <exception>
#include <utility>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {

// Marks the thread as reading a survey file for as long as it lives. One scope stands for one
// file: a survey reading its baseline file is two readings, an opening that passes through
// several calls on its way to the reader is one.
class ReadingScope {
public:
    ReadingScope() noexcept;
    ~ReadingScope();
    ReadingScope(const ReadingScope&) = delete;
    ReadingScope& operator=(const ReadingScope&) = delete;
};

// For a handler that reports a failure and carries on: raises the failure it handles again
// when it is an allocation failure during a reading, since running out of memory ends the
// reading. Call it only inside a catch block.
void PassOnDuringReading(const std::exception& failure);
// The same for the handler that ends a reading: running out of memory ends the reading of the
// file this one's file is read for (a survey reading its baseline file) as well. The reading
// of a file read for no other is left to end with its problem queued.
void PassOnToOuterReading(const std::exception& failure);

// The run-time error the language would have raised for a failure that is no ComError: an
// allocation failure as 7 (Out of memory), any other as 51. Built without allocating.
ComError RuntimeErrorFor(const std::exception& failure);

// What a failure says: a raised error's own description, or the text of the run-time error
// the language would have given for any other failure.
Text FailureDescription(const std::exception& failure);

// Raises the failure being handled again when it is running out of memory (an allocation
// failure or run-time error 7). Call it only inside a catch block.
void PassOnOutOfMemory(const std::exception& failure);

// Runs a step of a reading that leaves out the line, point or feature the step is for when it
// fails: the failure's description goes to `leaveOut` and the answer is false, so that the
// reading goes on without it. Running out of memory belongs to the whole reading: it passes on
// as it is.
template <class Step, class LeaveOut>
bool LeftOutOnFailure(Step&& step, LeaveOut&& leaveOut) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const std::exception& failure) {
        PassOnOutOfMemory(failure);
        std::forward<LeaveOut>(leaveOut)(FailureDescription(failure));
        return false;
    }
}

// Runs the call and returns what it returns. Whatever it raises leaves it as a ComError: a
// ComError as it is, an allocation failure as run-time error 7, any other failure as run-time
// error 51.
template <class Call>
auto RaiseAsComError(Call&& call) -> decltype(std::forward<Call>(call)()) {
    try {
        return std::forward<Call>(call)();
    } catch (const ComError&) {
        throw;
    } catch (const std::exception& failure) {
        throw RuntimeErrorFor(failure);
    } catch (...) {
        throw MakeRuntimeError(InternalError);
    }
}

// Runs a reader's open, in which it reads its whole file, as the reading of that file, and
// returns what the open returns; what it raises leaves it as RaiseAsComError says.
template <class Open>
auto RunReading(Open&& open) -> decltype(std::forward<Open>(open)()) {
    ReadingScope reading;
    return RaiseAsComError(std::forward<Open>(open));
}

}  // namespace tesl
