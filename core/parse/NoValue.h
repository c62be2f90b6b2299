#pragma once
#include <tessaline/platform/automation/Date.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// The markers of a missing value, stored by the readers and tested for by exact equality.
// A genuine value equal to a marker cannot be told from a missing one.
inline constexpr Double UndefinedValue = 0.0001;
inline constexpr Long UndefinedId = 9999999;
inline constexpr Date UndefinedDate{36891.0};  // 12/31/2000

}  // namespace tesl
