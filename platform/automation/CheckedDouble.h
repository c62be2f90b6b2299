#pragma once
#include <tessaline/platform/automation/CheckedMath.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// A Double whose operators are the checked operations of CheckedMath, so that a formula reads
// as written and fails as the automation language does (6, 11 or 5) instead of producing
// infinity or NaN. Each operator is one checked operation on the same operands, grouped as C++
// groups them: a + b + c is (a + b) + c, exactly as CheckedAdd(CheckedAdd(a, b), c).
//
// A plain Double joins a formula implicitly, so one checked operand makes the whole formula
// checked; the result leaves it only through value(), never by a silent conversion.
class TESL_API CheckedDouble {
public:
    // Implicit: literals and plain values take part in a formula as they stand.
    constexpr CheckedDouble(Double value) noexcept : value_(value) {}

    constexpr Double value() const noexcept { return value_; }

    friend CheckedDouble operator+(CheckedDouble a, CheckedDouble b) { return CheckedAdd(a.value_, b.value_); }
    friend CheckedDouble operator-(CheckedDouble a, CheckedDouble b) { return CheckedSub(a.value_, b.value_); }
    friend CheckedDouble operator*(CheckedDouble a, CheckedDouble b) { return CheckedMul(a.value_, b.value_); }
    friend CheckedDouble operator/(CheckedDouble a, CheckedDouble b) { return CheckedDiv(a.value_, b.value_); }

private:
    Double value_;
};

inline CheckedDouble Sqrt(CheckedDouble x) { return CheckedSqrt(x.value()); }

}  // namespace tesl
