#pragma once
#include <cmath>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// Double arithmetic that fails the way the automation language does instead of producing
// infinity or NaN: a result that is not finite raises run-time error 6 (Overflow). Inline:
// every projected point and parsed distance goes through several of these.
inline Double CheckedFinite(Double result) {
    if (!std::isfinite(result)) [[unlikely]]
        RaiseRuntimeError(Overflow);
    return result;
}

inline Double CheckedAdd(Double a, Double b) { return CheckedFinite(a + b); }
inline Double CheckedSub(Double a, Double b) { return CheckedFinite(a - b); }
inline Double CheckedMul(Double a, Double b) { return CheckedFinite(a * b); }

// x / 0 raises 11 (Division by zero) for x != 0 and 6 (Overflow) for 0 / 0.
inline Double CheckedDiv(Double a, Double b) {
    if (b == 0.0) [[unlikely]]
        RaiseRuntimeError(a == 0.0 ? Overflow : DivisionByZero);
    return CheckedFinite(a / b);
}

// The square root of a negative number raises 5 (Invalid procedure call or argument).
inline Double CheckedSqrt(Double x) {
    if (x < 0.0) [[unlikely]]
        RaiseRuntimeError(InvalidProcedureCall);
    return CheckedFinite(std::sqrt(x));
}

}  // namespace tesl
