#pragma once
#include <cstdint>
#include <functional>
#include <queue>
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// The calling thread's pending window messages and its clock. Time is the loop's own: it
// passes only inside Wait, which runs each message as it falls due, so nothing here ever
// sleeps and a test decides exactly what happens during a wait.
class TESL_API MessageLoop final {
public:
    // Milliseconds since the loop was made.
    std::int64_t Now() const noexcept { return now_; }

    // A message that runs at the next DoEvents or Wait.
    void Post(std::function<void()> message);
    // A message that runs once the given milliseconds have passed; negative time raises
    // run-time error 5.
    void PostAfter(Long milliseconds, std::function<void()> message);

    // Lets the messages that are due run once, oldest first; those they post wait for the
    // next call.
    void DoEvents();
    // Blocks the caller for the given milliseconds, running every message that falls due
    // meanwhile in the order of its time. Negative time raises run-time error 5.
    void Wait(Long milliseconds);

    std::size_t PendingCount() const noexcept { return pending_.size(); }

private:
    struct Pending {
        std::int64_t due;
        std::uint64_t order;
        std::function<void()> message;
    };
    struct Later {
        bool operator()(const Pending& a, const Pending& b) const {
            return a.due != b.due ? a.due > b.due : a.order > b.order;
        }
    };

    // Takes the earliest message out before running it, so a message may post or wait.
    void RunNext();

    std::int64_t now_ = 0;
    std::uint64_t posted_ = 0;
    std::priority_queue<Pending, std::vector<Pending>, Later> pending_;
};

// The message loop of the calling thread, made on first use.
MessageLoop& CurrentMessageLoop();

// A new loop for the calling thread: no messages, time 0.
void ResetMessageLoop();

}  // namespace tesl
