#include <tessaline/host/PrintedValues.h>

#include <cstdint>

#include <tessaline/core/parse/NoValue.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/automation/DateParts.h>
#include <tessaline/platform/automation/Utf8Text.h>

namespace tesl {
namespace {

// "\\xHH" of a byte, written into the caller's buffer.
std::string_view HexEscape(std::uint8_t byte, char (&buffer)[4]) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    buffer[0] = '\\';
    buffer[1] = 'x';
    buffer[2] = kDigits[byte >> 4];
    buffer[3] = kDigits[byte & 0x0F];
    return {buffer, sizeof buffer};
}

// The two-character escape of a byte that has one; empty for the others.
std::string_view ShortEscape(char c, bool quoted) {
    switch (c) {
        case '\\': return "\\\\";
        case '\r': return "\\r";
        case '\n': return "\\n";
        case '\t': return "\\t";
        case '"': return quoted ? "\\\"" : "";
        default: return "";
    }
}

// The bytes of a C1 control character (U+0080 to U+009F) in UTF-8: 0xC2 and the control's
// own number.
bool IsC1Control(std::string_view utf8, std::size_t at) {
    return static_cast<std::uint8_t>(utf8[at]) == 0xC2 && at + 1 < utf8.size() &&
           static_cast<std::uint8_t>(utf8[at + 1]) >= 0x80 && static_cast<std::uint8_t>(utf8[at + 1]) < 0xA0;
}

// A byte that may start an escape; every other byte is copied as it stands, a run at a time.
bool MayNeedEscape(char c, bool quoted) {
    const auto byte = static_cast<std::uint8_t>(c);
    return byte < 0x20 || byte == 0x7F || byte == 0xC2 || c == '\\' || (quoted && c == '"');
}

Text Escaped(std::string_view text, bool quoted) {
    const Text utf8 = MixedTextToUtf8(text);
    Text out;
    out.reserve(utf8.size());
    std::size_t runStart = 0;
    char hex[4];
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (!MayNeedEscape(c, quoted)) {
            continue;
        }
        const auto byte = static_cast<std::uint8_t>(c);
        std::string_view escape = ShortEscape(c, quoted);
        std::size_t width = 1;
        if (escape.empty()) {
            if (byte < 0x20 || byte == 0x7F) {
                escape = HexEscape(byte, hex);
            } else if (IsC1Control(utf8, i)) {
                escape = HexEscape(static_cast<std::uint8_t>(utf8[i + 1]), hex);
                width = 2;
            } else {
                continue;
            }
        }
        out.append(utf8, runStart, i - runStart);
        out += escape;
        i += width - 1;
        runStart = i + 1;
    }
    out.append(utf8, runStart, utf8.size() - runStart);
    return out;
}

}  // namespace

Text PrintableText(std::string_view text) { return Escaped(text, false); }

Text QuotedText(std::string_view text) {
    Text quoted(1, '"');
    quoted += Escaped(text, true);
    quoted += '"';
    return quoted;
}

Text NumberText(Double value) { return value == UndefinedValue ? Text(kNone) : FormatShortest(value); }

Text IdText(Long value) { return value == UndefinedId ? Text(kNone) : FormatLong(value); }

Text DateValueText(Date value) { return value == UndefinedDate ? Text(kNone) : FormatIsoDate(value); }

Text BooleanText(Boolean value) { return value ? "True" : "False"; }

}  // namespace tesl
