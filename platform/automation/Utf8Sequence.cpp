/*
 * Recognises, decodes and writes single UTF-8 sequences. Utf8SequenceLength does the checking, and
 * DecodeUtf8 relies on it: it only masks and shifts bits, so it must be given exactly the slice
 * whose nonzero length was returned. AppendUtf8 goes the other way, writing one to three bytes.
 */
#include <tessaline/platform/automation/Utf8Sequence.h>

#include <cstdint>

namespace tesl {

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
        // The narrower second byte shuts out overlong forms after 0xE0 and surrogates after 0xED:
        // ED A0 80 would decode to U+D800.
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

char32_t DecodeUtf8(std::string_view sequence) {
    const auto lead = static_cast<std::uint8_t>(sequence[0]);
    // The lead byte gives the top bits and each later byte six more: C3 A9 starts as 0x03, then
    // (0x03 << 6) | 0x29 = 0xE9.
    char32_t code = sequence.size() == 2 ? lead & 0x1F : sequence.size() == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t i = 1; i < sequence.size(); ++i)
        code = (code << 6) | (static_cast<std::uint8_t>(sequence[i]) & 0x3F);
    return code;
}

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

}  // namespace tesl
