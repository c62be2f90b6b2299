#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// How bad a queued problem is. Nothing reads it back; only a fatal one is also reported at once.
inline constexpr Long SeverityWarning = 0;
inline constexpr Long SeverityError = 1;
inline constexpr Long SeverityFatal = 2;

}  // namespace tesl
