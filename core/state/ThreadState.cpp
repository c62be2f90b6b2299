#include "core/state/ThreadState.h"

#include "platform/system/RecordingServices.h"

namespace tesl {

ThreadState& CurrentThreadState() {
    thread_local ThreadState state;
    return state;
}

void ResetThreadState() {
    CurrentThreadState() = ThreadState{};
    InstallServices(std::make_shared<RecordingServices>());
}

}  // namespace tesl
