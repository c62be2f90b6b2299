#include <tessaline/platform/controls/Timer.h>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {

void Timer::put_Enabled(Boolean value) {
    enabled_ = value;
    elapsed_ = 0;
}

void Timer::put_Interval(Long value) {
    if (value < 0) RaiseRuntimeError(InvalidProcedureCall);
    interval_ = value;
    elapsed_ = 0;
}

void Timer::Elapse(Long milliseconds) {
    if (milliseconds < 0) RaiseRuntimeError(InvalidProcedureCall);
    if (!enabled_ || interval_ == 0) return;
    elapsed_ += milliseconds;
    // The handler may stop the timer or change its interval; both reset elapsed_.
    while (enabled_ && interval_ > 0 && elapsed_ >= interval_) {
        elapsed_ -= interval_;
        if (onTimer_) onTimer_();
    }
}

}  // namespace tesl
