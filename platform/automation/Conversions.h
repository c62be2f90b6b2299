#pragma once
#include <cmath>
#include <optional>
#include <string_view>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// Locale-free numeric conversions with the automation language's rules. Nothing here reads
// the C locale: the decimal separator is always '.'.

// The text without its leading and trailing blanks (spaces only; tabs stay).
std::string_view TrimBlanks(std::string_view text);

// The automation numeric test: optional surrounding blanks, an optional sign, digits with at
// most one '.', at least one mantissa digit, and an optional exponent (E or D in either case,
// an optional sign, digits).
bool IsNumeric(std::string_view text);

// What a text reads as: whether it is numeric and, when it is, its value, which is nothing when
// it overflows a double (a value too small for a double becomes zero). One reading serves a
// caller that needs both.
struct TESL_API NumericText {
    bool numeric;
    std::optional<Double> value;
};
NumericText ReadNumeric(std::string_view text);

// The value of a numeric text; nothing when the text is not numeric or overflows a double.
// A value too small for a double becomes zero.
std::optional<Double> TryToDouble(std::string_view text);

// The value of a numeric text; raises run-time error 13 when it is not numeric and 6 when it
// overflows a double.
Double ToDouble(std::string_view text);

// Rounds to the nearest integer, halves to even. Inline: every lateral offset is rounded.
inline Double RoundHalfEven(Double value) {
    if (!std::isfinite(value)) return value;
    const Double below = std::floor(value);
    const Double fraction = value - below;  // exact: the fraction's bits are those of the value
    if (fraction < 0.5) return below;
    if (fraction > 0.5) return below + 1.0;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

// Rounds to the given number of decimals (0 or more): scaled by 10^decimals, rounded halves to
// even and scaled back. Raises run-time error 5 for a negative count.
Double RoundDecimals(Double value, int decimals);

// The automation CLng: rounds halves to even; raises run-time error 6 when the result lies
// outside the 32-bit range or the value is not finite.
Long ToLong(Double value);

// ToLong's result, or nothing where ToLong raises.
std::optional<Long> TryToLong(Double value);

// The automation text form of a double: at most 15 significant digits, no trailing zeros,
// positional for decimal exponents -5 < e < 15 ("0.0001", "123456789012345"), otherwise
// scientific with a signed exponent of at least two digits ("1E-05", "1.5E+16"). Zero is "0";
// a value that is not finite gets its shortest form.
Text FormatNumber(Double value);

Text FormatLong(Long value);

// The shortest digits that read back as the same double (for the host's printing), in plain
// notation for magnitudes from 1e-5 to below 1e15 and zero ("700000", "0.0001", "-0"), in
// scientific outside ("1e+15", "2.5e-07"). Unset, NaN, is "NaN"; infinities "inf" and "-inf".
Text FormatShortest(Double value);

}  // namespace tesl
