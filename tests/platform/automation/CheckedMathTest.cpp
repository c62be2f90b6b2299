/*
 * Pins down the results and error numbers of the checked add, subtract, multiply, divide and
 * square root. Thin wrappers give the five operations one signature, so a single table can hold
 * them all and a single loop can run them.
 */
#include <tessaline/platform/automation/CheckedMath.h>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

constexpr Double kMaxDouble = std::numeric_limits<Double>::max();
constexpr Double kInf = std::numeric_limits<Double>::infinity();
constexpr Double kNaN = std::numeric_limits<Double>::quiet_NaN();

Double Add(Double a, Double b) { return CheckedAdd(a, b); }
Double Sub(Double a, Double b) { return CheckedSub(a, b); }
Double Mul(Double a, Double b) { return CheckedMul(a, b); }
Double Div(Double a, Double b) { return CheckedDiv(a, b); }
// The second operand is ignored and only fits the square root to the table's function type.
Double Sqrt(Double a, Double) { return CheckedSqrt(a); }

struct MathCase {
    const char* name;
    Double (*op)(Double, Double);
    Double a;
    Double b;
    Double result;  // when no error
    Long error;
};

// A result that is not finite raises 6, even when an operand already was infinite or NaN. Division
// by zero raises 11, but 0 / 0 raises 6, whatever the sign of either zero. 1e-200 * 1e-200 is too
// small for a Double and quietly gives 0. A negative root raises 5, while -0 passes.
const MathCase mathCases[] = {
    {"1 + 2", Add, 1, 2, 3, 0},
    {"max + max", Add, kMaxDouble, kMaxDouble, 0, 6},
    {"inf + 1", Add, kInf, 1, 0, 6},
    {"NaN + 1", Add, kNaN, 1, 0, 6},
    {"5 - 7", Sub, 5, 7, -2, 0},
    {"-max - max", Sub, -kMaxDouble, kMaxDouble, 0, 6},
    {"inf - inf", Sub, kInf, kInf, 0, 6},
    {"2 * -3", Mul, 2, -3, -6, 0},
    {"1e200 * 1e200", Mul, 1e200, 1e200, 0, 6},
    {"1e-200 * 1e-200 underflows to 0", Mul, 1e-200, 1e-200, 0, 0},
    {"inf * 0", Mul, kInf, 0, 0, 6},
    {"7 / 2", Div, 7, 2, 3.5, 0},
    {"1 / 0", Div, 1, 0, 0, 11},
    {"-1 / 0", Div, -1, 0, 0, 11},
    {"1 / -0", Div, 1, -0.0, 0, 11},
    {"0 / 0", Div, 0, 0, 0, 6},
    {"-0 / 0", Div, -0.0, 0, 0, 6},
    {"0 / 5", Div, 0, 5, 0, 0},
    {"1e300 / 1e-300", Div, 1e300, 1e-300, 0, 6},
    {"sqrt 9", Sqrt, 9, 0, 3, 0},
    {"sqrt 0", Sqrt, 0, 0, 0, 0},
    {"sqrt -0", Sqrt, -0.0, 0, 0, 0},
    {"sqrt -1", Sqrt, -1, 0, 0, 5},
    {"sqrt -1e-300", Sqrt, -1e-300, 0, 0, 5},
    {"sqrt inf", Sqrt, kInf, 0, 0, 6},
    {"sqrt NaN", Sqrt, kNaN, 0, 0, 6},
};

TEST(CheckedMath, FailsLikeTheAutomationLanguage) {
    for (const MathCase& c : mathCases) {
        SCOPED_TRACE(c.name);
        Double result = 0;
        EXPECT_EQ(ErrorNumberOf([&] { result = c.op(c.a, c.b); }), c.error);
        // After an error nothing was assigned, so the table's result is a mere filler there and is
        // not compared.
        if (c.error == 0) {
            EXPECT_EQ(result, c.result);
        }
    }
}

}  // namespace
}  // namespace tesl
