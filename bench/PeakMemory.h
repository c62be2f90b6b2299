#pragma once
#include <functional>

namespace tesl {

// How far the peak resident memory rises, in bytes, while the work runs in a fresh child
// process that starts from this process's memory: its ru_maxrss after the work minus its
// ru_maxrss at the start. Free heap memory is handed back first, so that earlier work cannot
// hide the rise. -1 when the child could not be run.
long PeakMemoryRise(const std::function<void()>& work);

}  // namespace tesl
