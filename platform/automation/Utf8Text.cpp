#include <tessaline/platform/automation/Utf8Text.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace tesl {
namespace {

// Code points of the bytes 0x80 to 0x9F; from 0xA0 on the code page matches Unicode.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AppendWindows1252(Text& out, std::uint8_t byte) {
    const char32_t code = byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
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

// The length of the valid UTF-8 multi-byte sequence that the text starts with; 0 when it
// starts with none (an ASCII byte, a stray continuation byte, an overlong form, a surrogate,
// a code point beyond U+10FFFF or a sequence cut short).
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto lead = static_cast<std::uint8_t>(text[0]);
    std::size_t length = 0;
    // The range of the second byte; the later ones are always 0x80 to 0xBF.
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF)) return 0;
    }
    return length;
}

// The code point of a valid UTF-8 sequence of the given length.
char32_t DecodeUtf8(std::string_view sequence) {
    const auto lead = static_cast<std::uint8_t>(sequence[0]);
    char32_t code = sequence.size() == 2 ? lead & 0x1F : sequence.size() == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t i = 1; i < sequence.size(); ++i)
        code = (code << 6) | (static_cast<std::uint8_t>(sequence[i]) & 0x3F);
    return code;
}

// The code page's byte for a code point at or above 0x80; '?' when it has none.
char Windows1252ByteOf(char32_t code) {
    if (code >= 0xA0 && code <= 0xFF) return static_cast<char>(code);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == code) return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<std::uint8_t>(c) < 0x80; });
}

Text Utf8ToWindows1252(std::string_view text) {
    Text out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        if (length > 0) {
            out += Windows1252ByteOf(DecodeUtf8(text.substr(i, length)));
            i += length;
        } else {
            const char c = text[i++];
            out += static_cast<std::uint8_t>(c) < 0x80 ? c : '?';
        }
    }
    return out;
}

TypedWindows1252 TypedToWindows1252(std::string_view text) {
    TypedWindows1252 out;
    out.text.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        if (length == 0) {
            out.text += text[i++];
            continue;
        }
        const std::string_view sequence = text.substr(i, length);
        // Every multi-byte sequence is beyond ASCII, so '?' is the code page's answer of none.
        const char32_t code = DecodeUtf8(sequence);
        const char byte = Windows1252ByteOf(code);
        if (byte == '?') {
            out.unheld = Text(sequence);
            out.unheldCode = code;
            return out;
        }
        out.text += byte;
        i += length;
    }
    return out;
}

Text MixedTextToUtf8(std::string_view text) {
    if (IsAscii(text)) return Text(text);
    Text out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        if (length > 0) {
            out += text.substr(i, length);
            i += length;
        } else {
            AppendWindows1252(out, static_cast<std::uint8_t>(text[i]));
            ++i;
        }
    }
    return out;
}

}  // namespace tesl
