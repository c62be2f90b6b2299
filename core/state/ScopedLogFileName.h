#pragma once
#include <optional>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// While it lives, the entries that the calling thread files straight into the error log (a
// domain the value-domain table lacks, a coordinate system that matches no id) name this
// file instead of the file opened last. Its end restores the name it replaced, so guards nest.
class TESL_API ScopedLogFileName {
public:
    explicit ScopedLogFileName(const Text& fileName);
    ~ScopedLogFileName();
    ScopedLogFileName(const ScopedLogFileName&) = delete;
    ScopedLogFileName& operator=(const ScopedLogFileName&) = delete;

private:
    std::optional<Text> replaced_;
};

}  // namespace TESL_API
