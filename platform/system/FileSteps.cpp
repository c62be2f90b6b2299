/*
 * Counts steps and lets a chosen one fail.
 */
#include <tessaline/platform/system/FileSteps.h>

#include <tessaline/platform/system/FileErrors.h>

namespace tesl {

void FileSteps::FailStep(Long step, int systemError) noexcept {
    taken_ = 0;
    failing_ = step;
    error_ = systemError;
}

int FileSteps::Take() noexcept {
    ++taken_;
    if (taken_ != failing_) return 0;
    // Disarms the failure; the count is at least 1 here, so 0 matches no later step.
    failing_ = 0;
    return error_;
}

void FileSteps::Step(RuntimeError whenMissing) {
    if (const int error = Take()) RaiseFileError(error, whenMissing);
}

}  // namespace tesl
