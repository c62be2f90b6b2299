#include <tessaline/host/PrintedValues.h>

#include <cstdint>

#include <tessaline/core/parse/NoValue.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/automation/DateParts.h>
#include <tessaline/platform/automation/Utf8Text.h>

namespace tesl {
namespace {

void AppendHexEscape(Text& out, std::uint8_t byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0F];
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

Text Escaped(std::string_view text, bool quoted) {
    const Text utf8 = MixedTextToUtf8(text);
    Text out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const auto byte = static_cast<std::uint8_t>(c);
        const std::string_view escape = ShortEscape(c, quoted);
        if (!escape.empty()) {
            out += escape;
        } else if (byte < 0x20 || byte == 0x7F) {
            AppendHexEscape(out, byte);
        } else if (IsC1Control(utf8, i)) {
            ++i;
            AppendHexEscape(out, static_cast<std::uint8_t>(utf8[i]));
        } else {
            out += c;
        }
    }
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
