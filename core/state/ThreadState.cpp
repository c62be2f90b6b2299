/*
 * Makes one state per thread on its first request, which the log file name is read from and the
 * reset overwrites.
 */
#include <tessaline/core/state/ThreadState.h>

#include <tessaline/platform/catalog/RunningApplications.h>
#include <tessaline/platform/system/MessageLoop.h>
#include <tessaline/platform/system/RecordingServices.h>

namespace tesl {

ThreadState& CurrentThreadState() {
    thread_local ThreadState state;
    return state;
}

Text LogEntryFileName() {
    const ThreadState& state = CurrentThreadState();
    // An override set to an empty text still wins.
    return state.LogFileNameOverride.value_or(state.LastSurveyFileName);
}

void ResetThreadState() {
    // Overwritten in place, so references taken earlier stay valid.
    CurrentThreadState() = ThreadState{};
    InstallServices(std::make_shared<RecordingServices>());
    ResetMessageLoop();
    ResetRunningApplications();
}

}  // namespace tesl
