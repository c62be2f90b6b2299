/*
 * Forks a child for the work and brings the rise back through a pipe, because ru_maxrss never
 * falls within one process.
 */
#include "bench/PeakMemory.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tesl {
namespace {

long MaxResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024L;
}

}  // namespace

long PeakMemoryRise(const std::function<void()>& work) {
    malloc_trim(0);
    int channel[2];
    if (pipe(channel) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        // A child's peak starts at the resident size it was forked with.
        const long before = MaxResidentBytes();
        work();
        const long rise = MaxResidentBytes() - before;
        const bool written = write(channel[1], &rise, sizeof rise) == sizeof rise;
        // _exit skips static destructors, which in the child could delete survey files the parent
        // still uses.
        _exit(written ? 0 : 1);
    }
    // With this end still open in the parent, the read after a child's early death would block
    // instead of returning 0 bytes.
    close(channel[1]);
    long rise = -1;
    if (child < 0 || read(channel[0], &rise, sizeof rise) != sizeof rise) rise = -1;
    close(channel[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return rise;
}

}  // namespace tesl
