#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// The steps of a file system's work, counted so that a test can make any one of them fail
// as the system would. A step is one system call that opens, reads, creates, writes, flushes,
// gives an owner to, renames or removes a file, or asks for a file's status before changing it.
class TESL_API FileSteps {
public:
    // The `step`th step from now (counting from 1) fails with the system's error number
    // `systemError`, once; 0 fails none. Restarts the count.
    void FailStep(Long step, int systemError) noexcept;
    // The steps taken since the last FailStep (or since the start).
    Long Taken() const noexcept { return taken_; }

    // Counts a step: the system error it is to fail with, else 0.
    int Take() noexcept;
    // Counts a step and raises as RaiseFileError does, with `whenMissing`, when it is to fail.
    void Step(RuntimeError whenMissing);

private:
    Long taken_ = 0;
    Long failing_ = 0;
    int error_ = 0;
};

}  // namespace tesl
