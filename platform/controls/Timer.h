#pragma once
#include <cstdint>
#include <functional>
#include <utility>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// A window timer driven by the caller's clock: time passes only through Elapse, so a test
// decides exactly when the Timer event fires.
class TESL_API Timer final {
public:
    Boolean Enabled() const { return enabled_; }
    // Starting or stopping the timer starts its interval afresh.
    void put_Enabled(Boolean value);
    // Milliseconds between events; 0 stops the events.
    Long Interval() const { return interval_; }
    void put_Interval(Long value);

    void OnTimer(std::function<void()> handler) { onTimer_ = std::move(handler); }

    // Lets the given milliseconds pass: the Timer event fires once for every full interval
    // reached while the timer stays enabled. Negative time raises run-time error 5.
    void Elapse(Long milliseconds);

private:
    Boolean enabled_ = false;
    Long interval_ = 0;
    std::int64_t elapsed_ = 0;
    std::function<void()> onTimer_;
};

}  // namespace tesl
