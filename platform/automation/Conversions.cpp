#include <tessaline/platform/automation/Conversions.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The pieces of a numeric text, as views into it.
struct NumericParts {
    bool negative = false;
    std::string_view intDigits;
    std::string_view fracDigits;
    bool expNegative = false;
    std::string_view expDigits;
};

std::string_view TakeDigits(std::string_view text, std::size_t& pos) {
    std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return text.substr(start, pos - start);
}

std::optional<NumericParts> Scan(std::string_view text) {
    text = TrimBlanks(text);
    NumericParts parts;
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) parts.negative = text[pos++] == '-';
    parts.intDigits = TakeDigits(text, pos);
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        parts.fracDigits = TakeDigits(text, pos);
    }
    if (parts.intDigits.empty() && parts.fracDigits.empty()) return std::nullopt;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e' || text[pos] == 'D' || text[pos] == 'd')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) parts.expNegative = text[pos++] == '-';
        parts.expDigits = TakeDigits(text, pos);
        if (parts.expDigits.empty()) return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;
    return parts;
}

// The most digits of a plain decimal read without normalising: far from any limit of a double.
constexpr std::size_t kPlainDigits = 40;

// A decimal of at most 15 digits without an exponent, which is what survey files hold: its
// digits make an integer below 2^53 and 10^k is exact for these k, so one division of two
// exact doubles is correctly rounded and gives the value any correct reading gives.
constexpr std::size_t kExactDigits = 15;
constexpr std::array<Double, kExactDigits + 1> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                                1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

std::optional<Double> ExactDecimal(const NumericParts& parts) {
    if (!parts.expDigits.empty() || parts.intDigits.size() + parts.fracDigits.size() > kExactDigits) {
        return std::nullopt;
    }
    std::uint64_t digits = 0;
    for (const char c : parts.intDigits) digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    for (const char c : parts.fracDigits) digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    const Double value = static_cast<Double>(digits) / kPowersOfTen[parts.fracDigits.size()];
    return parts.negative ? -value : value;
}

// Far beyond the double range either way, so saturating here changes no result.
constexpr long long kExponentLimit = 100000;

long long SaturatedExponent(const NumericParts& parts) {
    long long value = 0;
    for (char c : parts.expDigits) {
        value = value * 10 + (c - '0');
        if (value > kExponentLimit) {
            value = kExponentLimit;
            break;
        }
    }
    return parts.expNegative ? -value : value;
}

// Where a conversion into a buffer sized for its longest result ended; a buffer too small
// for it is a fault of ours, raised rather than left as a cut text.
char* Written(std::to_chars_result result) {
    if (result.ec != std::errc{}) RaiseRuntimeError(InternalError);
    return result.ptr;
}

// Every text these conversions write fits: a sign, at most 17 significant digits, a point and
// either up to 5 zeros before the digits (plain) or an exponent of up to 5 characters
// (scientific); an integer of 64 bits is at most 20 characters and a sign.
constexpr std::size_t kNumberChars = 32;

template <class Number, class... Format>
Text ToChars(Number value, Format... format) {
    std::array<char, kNumberChars> buffer{};
    return Text(buffer.data(), Written(std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...)));
}

// Magnitudes in this range are written in plain notation, those outside in scientific.
constexpr Double kPlainFrom = 1e-5;
constexpr Double kPlainBelow = 1e15;

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && text[first] == ' ') ++first;
    std::size_t end = text.size();
    while (end > first && text[end - 1] == ' ') --end;
    return text.substr(first, end - first);
}

bool IsNumeric(std::string_view text) { return Scan(text).has_value(); }

namespace {

// The value of a text scanned as numeric; nothing when it overflows a double.
std::optional<Double> ValueOf(std::string_view text, const NumericParts& parts) {
    if (const std::optional<Double> exact = ExactDecimal(parts)) return exact;
    const Double zero = parts.negative ? -0.0 : 0.0;

    // A plain decimal ("-12.5", "7") of few digits is a text from_chars reads as it stands,
    // to the same correctly rounded value as the normal form below, and without its limits.
    const std::string_view plain = TrimBlanks(text);
    if (parts.expDigits.empty() && !parts.intDigits.empty() && plain.front() != '+' && plain.back() != '.' &&
        parts.intDigits.size() + parts.fracDigits.size() <= kPlainDigits) {
        Double value = 0.0;
        std::from_chars(plain.data(), plain.data() + plain.size(), value);
        return value;
    }

    // The digits read as one run: the integer digits, then the fraction digits.
    const std::string_view intDigits = parts.intDigits;
    const std::string_view fracDigits = parts.fracDigits;
    const std::size_t digitCount = intDigits.size() + fracDigits.size();
    const auto digit = [&](std::size_t k) { return k < intDigits.size() ? intDigits[k] : fracDigits[k - intDigits.size()]; };
    std::size_t first = 0;
    while (first < digitCount && digit(first) == '0') ++first;
    if (first == digitCount) return zero;
    std::size_t last = digitCount - 1;
    while (digit(last) == '0') --last;

    // Decimal exponent of the first significant digit.
    long long exponent = static_cast<long long>(intDigits.size()) - static_cast<long long>(first) - 1 +
                         SaturatedExponent(parts);
    if (exponent > 400) return std::nullopt;
    if (exponent < -400) return zero;

    // Normalised as d.ddd e±x, which from_chars reads without a leading '+'; written on the
    // stack unless the digits are many.
    constexpr std::size_t kExponentChars = 24;
    const std::size_t length = 3 + (last - first) + 1 + kExponentChars;
    std::array<char, 96> onStack;
    Text onHeap;
    char* const normal = length <= onStack.size() ? onStack.data() : (onHeap.resize(length), onHeap.data());
    char* end = normal;
    if (parts.negative) *end++ = '-';
    *end++ = digit(first);
    *end++ = '.';
    for (std::size_t k = first + 1; k <= last; ++k) *end++ = digit(k);
    *end++ = 'e';
    end = Written(std::to_chars(end, normal + length, exponent));

    Double value = 0.0;
    auto result = std::from_chars(normal, end, value);
    if (result.ec == std::errc::result_out_of_range) {
        if (exponent > 0) return std::nullopt;
        return zero;
    }
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

namespace {

// What survey files hold, read in one pass: blanks, an optional sign, at most 15 digits with at
// most one '.' among them, blanks. The value is ExactDecimal's, from the same digits. Nothing
// for any other text, which the full scan then reads.
std::optional<Double> ReadShortDecimal(std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && *p == ' ') ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    std::uint64_t digits = 0;
    const auto takeDigits = [&] {
        const char* const first = p;
        for (; p != end && IsDigit(*p); ++p) digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
        return static_cast<std::size_t>(p - first);
    };
    std::size_t count = takeDigits();
    std::size_t fraction = 0;
    if (p != end && *p == '.') {
        ++p;
        fraction = takeDigits();
        count += fraction;
    }
    while (p != end && *p == ' ') ++p;
    if (p != end || count == 0 || count > kExactDigits) return std::nullopt;
    const Double value = static_cast<Double>(digits) / kPowersOfTen[fraction];
    return negative ? -value : value;
}

}  // namespace

NumericText ReadNumeric(std::string_view text) {
    if (const std::optional<Double> value = ReadShortDecimal(text)) return {true, value};
    const std::optional<NumericParts> parts = Scan(text);
    if (!parts) return {false, std::nullopt};
    return {true, ValueOf(text, *parts)};
}

std::optional<Double> TryToDouble(std::string_view text) { return ReadNumeric(text).value; }

Double ToDouble(std::string_view text) {
    const NumericText number = ReadNumeric(text);
    if (!number.numeric) RaiseRuntimeError(TypeMismatch);
    if (!number.value) RaiseRuntimeError(Overflow);
    return *number.value;
}

Double RoundDecimals(Double value, int decimals) {
    if (decimals < 0) RaiseRuntimeError(InvalidProcedureCall);
    Double scale = 1.0;
    for (int i = 0; i < decimals; ++i) scale *= 10.0;
    Double scaled = value * scale;
    // A value too large to scale has no fractional digits left to round.
    if (!std::isfinite(scaled)) return value;
    return RoundHalfEven(scaled) / scale;
}

std::optional<Long> TryToLong(Double value) {
    Double rounded = RoundHalfEven(value);
    if (!(rounded >= static_cast<Double>(std::numeric_limits<Long>::min()) &&
          rounded <= static_cast<Double>(std::numeric_limits<Long>::max()))) {
        return std::nullopt;
    }
    return static_cast<Long>(rounded);
}

Long ToLong(Double value) {
    auto number = TryToLong(value);
    if (!number) RaiseRuntimeError(Overflow);
    return *number;
}

Text FormatNumber(Double value) {
    if (!std::isfinite(value)) return ToChars(value);
    if (value == 0.0) return "0";

    // 15 significant digits, correctly rounded: "-d.dddddddddddddde+xx".
    std::array<char, kNumberChars> buffer{};
    const char* const written =
        Written(std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, 14));
    std::string_view scientific(buffer.data(), static_cast<std::size_t>(written - buffer.data()));

    bool negative = scientific.front() == '-';
    if (negative) scientific.remove_prefix(1);
    std::size_t e = scientific.find('e');
    int exponent = 0;
    std::from_chars(scientific.data() + e + (scientific[e + 1] == '+' ? 2 : 1), scientific.data() + scientific.size(),
                    exponent);
    Text digits;
    for (char c : scientific.substr(0, e)) {
        if (c != '.') digits += c;
    }
    digits.erase(digits.find_last_not_of('0') + 1);

    Text text = negative ? "-" : "";
    if (exponent <= -5 || exponent >= 15) {
        text += digits[0];
        if (digits.size() > 1) {
            text += '.';
            text.append(digits, 1);
        }
        text += exponent < 0 ? "E-" : "E+";
        int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) text += '0';
        text += ToChars(magnitude);
    } else if (exponent >= 0) {
        auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            text += digits;
            text.append(whole - digits.size(), '0');
        } else {
            text.append(digits, 0, whole);
            text += '.';
            text.append(digits, whole);
        }
    } else {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    }
    return text;
}

Text FormatLong(Long value) { return ToChars(value); }

Text FormatShortest(Double value) {
    if (std::isnan(value)) return "NaN";
    const Double magnitude = std::fabs(value);
    const bool plain = magnitude == 0.0 || (magnitude >= kPlainFrom && magnitude < kPlainBelow);
    return ToChars(value, plain ? std::chars_format::fixed : std::chars_format::scientific);
}

}  // namespace tesl
