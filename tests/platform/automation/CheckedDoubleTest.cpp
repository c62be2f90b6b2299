/*
 * Checks that arithmetic written with CheckedDouble operators does exactly what nested checked
 * calls do. Each formula exists as a pair of functions, and a table joins a pair with three
 * operands and the expected error number. One test runs both functions of every row, compares
 * their errors with the table and then their results with each other. No expected value is stored,
 * so the nested calls serve as the reference.
 */
#include <tessaline/platform/automation/CheckedDouble.h>

#include <bit>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

constexpr Double kMax = std::numeric_limits<Double>::max();

using Formula = Double (*)(Double, Double, Double);

// Each case writes one formula twice: with the operators and with the checked calls it stands
// for. Both must give the same bits or the same error.
struct Case {
    const char* name;
    Formula written;
    Formula spelled;
    Double a;
    Double b;
    Double c;
    // 0 stands for a formula that raises nothing.
    Long error;
};

Double SubChain(Double a, Double b, Double c) { return (CheckedDouble(a) - b - c).value(); }
Double SubChainCalls(Double a, Double b, Double c) { return CheckedSub(CheckedSub(a, b), c); }
Double PlainLeft(Double a, Double b, Double c) { return (a - CheckedDouble(b) / c).value(); }
Double PlainLeftCalls(Double a, Double b, Double c) { return CheckedSub(a, CheckedDiv(b, c)); }
Double DivideByPlain(Double a, Double b, Double c) { return (a / (CheckedDouble(b) - c)).value(); }
Double DivideByPlainCalls(Double a, Double b, Double c) { return CheckedDiv(a, CheckedSub(b, c)); }
Double Dot(Double a, Double b, Double c) { return (CheckedDouble(a) * b + CheckedDouble(c) * a).value(); }
Double DotCalls(Double a, Double b, Double c) { return CheckedAdd(CheckedMul(a, b), CheckedMul(c, a)); }
Double Root(Double a, Double b, Double c) { return Sqrt(CheckedDouble(a) * a - b * CheckedDouble(c)).value(); }
Double RootCalls(Double a, Double b, Double c) { return CheckedSqrt(CheckedSub(CheckedMul(a, a), CheckedMul(b, c))); }

// Operands are picked so that a wrong grouping or side shows. 1e16 - 1e16 - 1 is -1 from the left,
// but 0 if b and c are joined first, since 1 is lost beside 1e16. 1 - 10 / 4 is -1.5 and would be
// 1.5 with its sides swapped.
const Case cases[] = {
    {"a - b - c groups left", SubChain, SubChainCalls, 1e16, 1e16, 1, 0},
    {"a - b - c overflows", SubChain, SubChainCalls, -kMax, kMax, 0, 6},
    {"a plain Double on the left keeps its side", PlainLeft, PlainLeftCalls, 1, 10, 4, 0},
    {"b / c by zero", PlainLeft, PlainLeftCalls, 1, 10, 0, 11},
    {"a / (b - c) keeps its side", DivideByPlain, DivideByPlainCalls, 3, 7, 5, 0},
    {"a / (b - c) by zero", DivideByPlain, DivideByPlainCalls, 3, 5, 5, 11},
    {"0 / (b - c) by zero", DivideByPlain, DivideByPlainCalls, 0, 5, 5, 6},
    {"a b + c a", Dot, DotCalls, 0.1, 0.2, 0.3, 0},
    {"a b + c a overflows", Dot, DotCalls, 1e200, 1e200, 1, 6},
    {"root of a a - b c", Root, RootCalls, 0.3, 0.1, 0.7, 0},
    {"root of a negative", Root, RootCalls, 1, 2, 3, 5},
};

TEST(CheckedDouble, OperatorsAreTheCheckedOperationsInTheSameOrder) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Double written = 0;
        Double spelled = 0;
        // A formula that raises never reaches its assignment, so both results stay 0 and the
        // comparison of bits also holds for error rows.
        EXPECT_EQ(ErrorNumberOf([&] { written = c.written(c.a, c.b, c.c); }), c.error);
        EXPECT_EQ(ErrorNumberOf([&] { spelled = c.spelled(c.a, c.b, c.c); }), c.error);
        // Comparing bits tells 0 from -0, which == would not.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(written), std::bit_cast<std::uint64_t>(spelled));
    }
}

}  // namespace
}  // namespace tesl
