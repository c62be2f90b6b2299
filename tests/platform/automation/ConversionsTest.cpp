/*
 * Pins down how text becomes a number, how numbers are rounded and narrowed to a Long, and how
 * they become text again. Tables of edge cases cover most of it, and a long run of random decimals
 * is compared with std::from_chars. The Try forms return an empty optional where their raising
 * counterparts report a runtime error, so the failure tests call both on the same input. Of the
 * two ways to write a double, one stops at 15 significant digits and the other must read back to
 * the same value.
 */
#include <tessaline/platform/automation/Conversions.h>

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {
namespace {

// Fails when the call returns normally as well as when the number differs. An exception of another
// type is not caught here and fails the test by itself.
template <class F>
void ExpectRuntimeError(Long number, F&& call) {
    try {
        call();
        ADD_FAILURE() << "no error raised";
    } catch (const ComError& e) {
        EXPECT_EQ(e.Number(), number);
    }
}

TEST(Conversions, NumericTest) {
    struct Case {
        const char* text;
        bool numeric;
    };
    // Blanks may surround the number but not split it, and a tab is no blank. One digit on either
    // side of the point is enough, so "5." and ".5" pass while "." fails. D marks an exponent as E
    // does, and an exponent needs at least one digit. Group separators and hexadecimal are
    // refused.
    const Case cases[] = {
        {"12", true},       {"  -12.5  ", true}, {"+3", true},      {"  .5", true},     {"5.", true},
        {"1e5", true},      {"1E-05", true},     {"2.5D+3", true},  {"-.5d2", true},    {"007", true},
        {"", false},        {"   ", false},      {"1.2.3", false},  {"1e", false},      {"1e+", false},
        {"+", false},       {".", false},        {"-.", false},     {"e5", false},      {"\t5", false},
        {"5\t", false},     {"1 2", false},      {"- 5", false},    {"--5", false},     {"12+50", false},
        {"1,000", false},   {"5x", false},       {"1e5.5", false},  {"0x10", false},    {"1.5e 3", false},
        {"1 .5", false},    {"1. 5", false},     {"5-", false},     {" +.5 ", true},    {"1234567890.12345", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsNumeric(c.text), c.numeric);
        // The two agree here because none of these texts overflows; a number too large for a
        // double is where they part.
        EXPECT_EQ(TryToDouble(c.text).has_value(), c.numeric);
    }
}

TEST(Conversions, ValueOfNumericText) {
    struct Case {
        const char* text;
        Double value;
    };
    // Values too small for a double become 0 without an error, even when the exponent itself, as
    // in 1e-99999999999999999999, exceeds a 64-bit integer. A zero stays 0 whatever its exponent,
    // so "0e99999" does not overflow.
    const Case cases[] = {
        {" 12.5 ", 12.5},
        {"-.5", -0.5},
        {"5.", 5.0},
        {"1E-05", 1e-05},
        {"2.5D+3", 2500.0},
        {"0.1", 0.1},
        {"000123.4500", 123.45},
        {" +.5 ", 0.5},
        {"0000000000000012.5", 12.5},
        {"3412000.12345678", 3412000.12345678},
        {"0.000001234e3", 0.001234},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"1.7976931348623157e308", std::numeric_limits<Double>::max()},
        {"4.9406564584124654e-324", std::numeric_limits<Double>::denorm_min()},
        {"1e-400", 0.0},
        {"1e-99999999999999999999", 0.0},
        {"0e99999", 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ToDouble(c.text), c.value);
    }
    // -0.0 equals 0.0 in a comparison, so the sign needs its own check.
    EXPECT_TRUE(std::signbit(ToDouble("-0")));
}

// Short decimals, which take a quicker way than long ones, read to the same correctly rounded
// value as the standard library's reading, at every length, sign and place of the point.
TEST(Conversions, ShortDecimalsReadAsTheStandardLibraryReadsThem) {
    // The fixed seed yields the same texts on each run, which makes a failure repeatable.
    std::mt19937_64 random(20261217);
    for (int round = 0; round < 200000; ++round) {
        const int digits = 1 + static_cast<int>(random() % 17);
        Text text = random() % 2 ? "-" : "";
        // The point may fall before any digit or after the last. When it equals the digit count,
        // the loop ends before reaching it and the text has no point: with 3 digits, 0 gives
        // ".123" and 3 gives "123".
        const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
        for (int i = 0; i < digits; ++i) {
            if (i == point) text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        Double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        SCOPED_TRACE(text);
        const std::optional<Double> read = TryToDouble(text);
        // ASSERT ends the test at the first mismatch, which keeps one fault from filling the log
        // up to 200000 times.
        ASSERT_TRUE(read);
        ASSERT_EQ(*read, expected);
        ASSERT_EQ(std::signbit(*read), std::signbit(expected));
    }
}

TEST(Conversions, ToDoubleRaisesTypeMismatchOrOverflow) {
    ExpectRuntimeError(TypeMismatch, [] { ToDouble("1.2.3"); });
    ExpectRuntimeError(TypeMismatch, [] { ToDouble(""); });
    // These are well-formed numbers beyond the range of a double, so IsNumeric accepts them
    // although no value can be returned. "0.001e312" equals 1e309: the mantissa and the exponent
    // count together, not the exponent alone.
    for (const char* text : {"1e309", "-2e308", "1e99999999999999999999", "0.001e312"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(IsNumeric(text));
        EXPECT_FALSE(TryToDouble(text));
        ExpectRuntimeError(Overflow, [&] { ToDouble(text); });
    }
}

TEST(Conversions, RoundingHalvesToEven) {
    struct Case {
        Double value;
        Double rounded;
    };
    // The neighbours of 2.5 on either side are no ties and go to 2 and 3. 4503599627370497 is 2^52
    // + 1, where doubles have no fraction left; adding 0.5 and taking the floor would turn it into
    // 4503599627370498.
    const Case cases[] = {
        {0.5, 0.0},   {1.5, 2.0},   {2.5, 2.0},   {-0.5, -0.0}, {-1.5, -2.0}, {-2.5, -2.0},
        {2.4999999999999996, 2.0},  {2.5000000000000004, 3.0},  {-2.6, -3.0}, {1e300, 1e300},
        {4503599627370497.0, 4503599627370497.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded);
    }
    // NaN is unequal to itself, so it cannot stand in the table.
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""))));
}

TEST(Conversions, RoundingToDecimals) {
    struct Case {
        Double value;
        int decimals;
        Double rounded;
    };
    // 0.0625 and 0.1875 are exact in binary and so true ties at three decimals: 62.5 goes to 62
    // and 187.5 to 188. Scaling 1e306 by 1000 would overflow, yet the value must come back
    // unchanged.
    const Case cases[] = {
        {0.0625, 3, 0.062},    {0.1875, 3, 0.188},   {-0.0625, 3, -0.062}, {123.45678, 3, 123.457},
        {359.9999, 3, 360.0},  {2.5, 0, 2.0},        {1e306, 3, 1e306},    {-45.0, 3, -45.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals);
        EXPECT_EQ(RoundDecimals(c.value, c.decimals), c.rounded);
    }
    ExpectRuntimeError(InvalidProcedureCall, [] { RoundDecimals(1.0, -1); });
}

TEST(Conversions, ToLongRoundsAndRaisesOverflow) {
    struct Case {
        Double value;
        Long result;
    };
    // The range applies after rounding. -2147483648.5 is a tie that goes to the even -2147483648
    // and fits, whereas 2147483647.5 goes to 2147483648 and overflows in the next loop.
    const Case cases[] = {
        {12.5, 12},  {13.5, 14},  {-12.5, -12}, {-13.5, -14}, {0.49, 0},
        {2147483647.4, 2147483647}, {-2147483648.5, -2147483648},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ToLong(c.value), c.result);
    }
    for (Double value : {2147483647.5, -2147483649.0, 9e9, std::numeric_limits<Double>::infinity(), std::nan("")}) {
        SCOPED_TRACE(value);
        EXPECT_FALSE(TryToLong(value));
        ExpectRuntimeError(Overflow, [&] { ToLong(value); });
    }
}

TEST(Conversions, AutomationTextOfDouble) {
    struct Case {
        Double value;
        const char* text;
    };
    // Fifteen significant digits hide the binary error of 0.1 + 0.2. Plain notation ends below
    // 1e15 and starts again at 0.0001, so 0.00001 is already scientific, with at least two
    // exponent digits. Negative zero loses its sign.
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {12.5, "12.5"},
        {-12.5, "-12.5"},
        {100.0, "100"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-0.000015, "-1.5E-05"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {9999999999999999.0, "1E+16"},
        {1e15, "1E+15"},
        {1.5e16, "1.5E+16"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {1e100, "1E+100"},
        {-1.7976931348623157e308, "-1.79769313486232E+308"},
        {5e-324, "4.94065645841247E-324"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatNumber(c.value), c.text);
    }
}

TEST(Conversions, IntegerTexts) {
    // 2147483648 does not fit a 32-bit int, so the smallest value is reached by subtraction.
    EXPECT_EQ(FormatLong(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(FormatLong(9999999), "9999999");
}

// Plain from 1e-5 to below 1e15, scientific outside; every text reads back as its double.
TEST(Conversions, ShortestTextsArePlainInTheUsualRange) {
    struct Case {
        Double value;
        const char* text;
    };
    // As many digits are written as reading back needs, hence the 17 of 0.30000000000000004. The
    // nextafter cases sit one double outside 1e-5 and one inside 1e15, to fix both ends of the
    // plain range. Unlike in FormatNumber, negative zero keeps its sign.
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {700000.0, "700000"},
        {15000000.0, "15000000"},
        {0.0001, "0.0001"},
        {0.1 + 0.2, "0.30000000000000004"},
        {390.18000000016764, "390.18000000016764"},
        {-3432449.59, "-3432449.59"},
        {1e-5, "0.00001"},
        {1.2345678901234568e-5, "0.000012345678901234568"},
        {std::nextafter(1e-5, 0.0), "9.999999999999999e-06"},
        {-7.5e-6, "-7.5e-06"},
        {std::nextafter(1e15, 0.0), "999999999999999.9"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1e+15"},
        {-1.5e16, "-1.5e+16"},
        {-1.7976931348623157e308, "-1.7976931348623157e+308"},
        {-2.2250738585072014e-308, "-2.2250738585072014e-308"},
        {5e-324, "5e-324"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Text text = FormatShortest(c.value);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(ToDouble(text), c.value);
        EXPECT_EQ(std::signbit(ToDouble(text)), std::signbit(c.value));
    }
    EXPECT_EQ(FormatShortest(std::nan("")), "NaN");
    // The sign of a NaN is dropped, while that of an infinity is kept.
    EXPECT_EQ(FormatShortest(-std::nan("")), "NaN");
    EXPECT_EQ(FormatShortest(-std::numeric_limits<Double>::infinity()), "-inf");
}

TEST(Conversions, TrimRemovesBlanksOnly) {
    EXPECT_EQ(TrimBlanks("  a b  "), "a b");
    EXPECT_EQ(TrimBlanks("\ta\t"), "\ta\t");
    EXPECT_EQ(TrimBlanks("   "), "");
}

}  // namespace
}  // namespace tesl
