#pragma once
#include <exception>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// The one raised error: an automation error with its number, source and description.
class TESL_API ComError : public std::exception {
public:
    ComError(Long number, Text source, Text description);

    Long Number() const noexcept { return number_; }
    const Text& Source() const noexcept { return source_; }
    const Text& Description() const noexcept { return description_; }
    const char* what() const noexcept override { return description_.c_str(); }

    // Set when the description already carries the error-report header block, so that the
    // flag travels with the error instead of staying behind in per-thread state.
    bool HeaderStarted() const noexcept { return headerStarted_; }
    void SetHeaderStarted(bool started) noexcept { headerStarted_ = started; }

private:
    Long number_;
    Text source_;
    Text description_;
    bool headerStarted_ = false;
};

}  // namespace tesl
