#pragma once
#include <exception>
#include <utility>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {

// Marks the thread as reading a survey file for as long as it lives; readings nest (a survey
// reads its baseline file).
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
// The same for the handler that ends a reading: running out of memory ends the reading this
// one runs inside (a survey reading its baseline file) as well.
void PassOnToOuterReading(const std::exception& failure);

// The run-time error the language would have raised for a failure that is no ComError: an
// allocation failure as 7 (Out of memory), any other as 51. Built without allocating.
ComError RuntimeErrorFor(const std::exception& failure);

// Runs a reader's open, in which it reads its whole file, as a reading, and returns what the
// open returns. Whatever the open raises leaves it as a ComError: a ComError as it is, an
// allocation failure as run-time error 7, any other failure as run-time error 51.
template <class Open>
auto RunReading(Open&& open) -> decltype(std::forward<Open>(open)()) {
    ReadingScope reading;
    try {
        return std::forward<Open>(open)();
    } catch (const ComError&) {
        throw;
    } catch (const std::exception& failure) {
        throw RuntimeErrorFor(failure);
    } catch (...) {
        throw MakeRuntimeError(InternalError);
    }
}

}  // namespace tesl
