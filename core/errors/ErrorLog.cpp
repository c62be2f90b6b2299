/*
 * Gives each thread its own error log, made on first request by the factory registered for the
 * whole process; without a factory the result is empty and a later call tries again.
 */
#include <tessaline/core/errors/IErrorLog.h>

#include <atomic>

#include <tessaline/core/state/ThreadState.h>

namespace tesl {
namespace {

std::atomic<ErrorLogFactory> registeredFactory{nullptr};

}  // namespace

void RegisterErrorLogFactory(ErrorLogFactory factory) { registeredFactory.store(factory); }

Ref<IErrorLog> CurrentErrorLog() {
    Ref<IErrorLog>& held = CurrentThreadState().ErrorLog;
    if (!held) {
        if (const ErrorLogFactory factory = registeredFactory.load()) held = factory();
    }
    return held;
}

}  // namespace tesl
