/*
 * Does each operation in plain Double arithmetic and tests the result afterwards, so an overflow
 * or a NaN ends in a run-time error.
 */
#include <tessaline/platform/automation/CheckedMath.h>

#include <cmath>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {
namespace {

Double Finite(Double result) {
    if (!std::isfinite(result)) RaiseRuntimeError(Overflow);
    return result;
}

}  // namespace

Double CheckedAdd(Double a, Double b) { return Finite(a + b); }

Double CheckedSub(Double a, Double b) { return Finite(a - b); }

Double CheckedMul(Double a, Double b) { return Finite(a * b); }

Double CheckedDiv(Double a, Double b) {
    // Tested before dividing, since Finite would report every zero divisor as Overflow; -0.0
    // counts as zero too.
    if (b == 0.0) RaiseRuntimeError(a == 0.0 ? Overflow : DivisionByZero);
    return Finite(a / b);
}

Double CheckedSqrt(Double x) {
    if (x < 0.0) RaiseRuntimeError(InvalidProcedureCall);
    return Finite(std::sqrt(x));
}

}  // namespace tesl
