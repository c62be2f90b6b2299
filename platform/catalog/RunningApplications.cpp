/*
 * Keeps one table of applications per thread, in the order they were added. Add and Remove both
 * compare entries with Ref::Is, so they agree on which application is meant, and
 * CurrentRunningApplications hands out the table that ResetRunningApplications clears.
 */
#include <tessaline/platform/catalog/RunningApplications.h>

#include <algorithm>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {
namespace {

thread_local RunningApplications runningApplications;

}  // namespace

void RunningApplications::Add(const Ref<IApplication>& application) {
    if (!application) RaiseRuntimeError(ObjectNotSet);
    const bool running = std::any_of(applications_.begin(), applications_.end(),
                                     [&](const Ref<IApplication>& held) { return held.Is(application); });
    if (!running) applications_.push_back(application);
}

void RunningApplications::Remove(const Ref<IApplication>& application) {
    std::erase_if(applications_, [&](const Ref<IApplication>& held) { return held.Is(application); });
}

Ref<IApplication> RunningApplications::Item(Long index) const {
    // Checked before the cast, which would turn -1 into a huge subscript.
    if (index < 0 || index >= Count()) RaiseRuntimeError(SubscriptOutOfRange);
    return applications_[static_cast<std::size_t>(index)];
}

RunningApplications& CurrentRunningApplications() { return runningApplications; }

// Assigns to the same object, so a reference taken earlier on this thread stays valid and sees the
// empty table.
void ResetRunningApplications() { runningApplications = RunningApplications(); }

}  // namespace tesl
