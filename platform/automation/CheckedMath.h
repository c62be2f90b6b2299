#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// Double arithmetic that fails the way the automation language does instead of producing
// infinity or NaN: a result that is not finite raises run-time error 6 (Overflow).
Double CheckedAdd(Double a, Double b);
Double CheckedSub(Double a, Double b);
Double CheckedMul(Double a, Double b);
// x / 0 raises 11 (Division by zero) for x != 0 and 6 (Overflow) for 0 / 0.
Double CheckedDiv(Double a, Double b);
// The square root of a negative number raises 5 (Invalid procedure call or argument).
Double CheckedSqrt(Double x);

}  // namespace tesl
