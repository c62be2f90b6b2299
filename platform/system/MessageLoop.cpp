/*
 * Keeps a simulated clock and a queue ordered by due time, then by posting order. Posting fills
 * the queue; DoEvents and Wait drain it through RunNext, and only Wait moves the clock.
 */
#include <tessaline/platform/system/MessageLoop.h>

#include <memory>
#include <utility>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {
namespace {

thread_local std::unique_ptr<MessageLoop> currentLoop;

}  // namespace

void MessageLoop::Post(std::function<void()> message) { PostAfter(0, std::move(message)); }

void MessageLoop::PostAfter(Long milliseconds, std::function<void()> message) {
    if (milliseconds < 0) RaiseRuntimeError(InvalidProcedureCall);
    pending_.push({now_ + milliseconds, posted_++, std::move(message)});
}

void MessageLoop::DoEvents() {
    // Messages posted from here on get this number or a higher one, so a message that reposts
    // itself without delay cannot keep the loop below going.
    const std::uint64_t postedBefore = posted_;
    while (!pending_.empty() && pending_.top().due <= now_ && pending_.top().order < postedBefore) RunNext();
}

void MessageLoop::Wait(Long milliseconds) {
    if (milliseconds < 0) RaiseRuntimeError(InvalidProcedureCall);
    const std::int64_t until = now_ + milliseconds;
    while (!pending_.empty() && pending_.top().due <= until) {
        // A message may itself call Wait and carry the clock past later due times; the clock must
        // not go back for those.
        if (pending_.top().due > now_) now_ = pending_.top().due;
        RunNext();
    }
    if (until > now_) now_ = until;
}

void MessageLoop::RunNext() {
    std::function<void()> message = std::move(const_cast<Pending&>(pending_.top()).message);
    pending_.pop();
    message();
}

MessageLoop& CurrentMessageLoop() {
    if (!currentLoop) currentLoop = std::make_unique<MessageLoop>();
    return *currentLoop;
}

void ResetMessageLoop() { currentLoop = std::make_unique<MessageLoop>(); }

}  // namespace tesl
