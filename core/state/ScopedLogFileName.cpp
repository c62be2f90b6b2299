/*
 * Puts a file name into the calling thread's override and restores the earlier value at the end,
 * so a guard must end on the thread that made it.
 */
#include <tessaline/core/state/ScopedLogFileName.h>

#include <utility>

#include <tessaline/core/state/ThreadState.h>

namespace tesl {

ScopedLogFileName::ScopedLogFileName(const Text& fileName)
    : replaced_(std::exchange(CurrentThreadState().LogFileNameOverride, fileName)) {}

ScopedLogFileName::~ScopedLogFileName() { CurrentThreadState().LogFileNameOverride = std::move(replaced_); }

}  // namespace tesl
