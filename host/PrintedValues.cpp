#include <tessaline/host/PrintedValues.h>

#include <array>
#include <cstdint>

#include <tessaline/core/parse/NoValue.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/automation/DateParts.h>

namespace tesl {
namespace {

// Code points of the bytes 0x80 to 0x9F; 0 where the code page defines no character.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

void AppendUtf8(Text& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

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

Text Escaped(std::string_view text, bool quoted) {
    Text out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<std::uint8_t>(c);
        const std::string_view escape = ShortEscape(c, quoted);
        if (!escape.empty()) {
            out += escape;
        } else if (byte < 0x20 || byte == 0x7F) {
            AppendHexEscape(out, byte);
        } else if (byte >= 0x80 && byte < 0xA0) {
            const char32_t code = kHighControls[byte - 0x80];
            if (code == 0) {
                AppendHexEscape(out, byte);
            } else {
                AppendUtf8(out, code);
            }
        } else {
            // ASCII below 0x80; from 0xA0 on the code page matches Unicode.
            AppendUtf8(out, byte);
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
