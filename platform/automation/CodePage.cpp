#include <tessaline/platform/automation/CodePage.h>

#include <array>
#include <cstdint>
#include <cstring>

#include <tessaline/platform/automation/Utf8Sequence.h>

namespace tesl {
namespace {

// Code points of the bytes 0x80 to 0x9F; from 0xA0 on the code page matches Unicode.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Where a valid UTF-8 sequence starting at text[start] holds its character's capital: the
// code page's small letters beyond ASCII and their capitals all take two bytes in UTF-8, so
// the capital fits in place. False for any other sequence.
bool CapitalOf(std::string_view text, std::size_t start, std::size_t length, Text& capital) {
    if (length != 2) return false;
    const auto byte = static_cast<unsigned char>(Byte1252Of(DecodeUtf8(text.substr(start, length))));
    const unsigned char upper = UpperCase1252(byte);
    if (upper == byte) return false;
    capital.clear();
    AppendUtf8(capital, CodePoint1252(upper));
    return true;
}

// Eight bytes at once when all are ASCII, as most of a text is: each small letter, the bytes
// 0x61 to 0x7A, loses its 0x20. No sum below carries into the next byte.
bool FoldAsciiWord(const char* bytes, char* folded) {
    constexpr std::uint64_t kEach = 0x0101010101010101;
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    if ((word & (kEach * 0x80)) != 0) return false;
    const std::uint64_t fromA = word + kEach * (0x80 - 'a');
    const std::uint64_t pastZ = word + kEach * (0x80 - 'z' - 1);
    word ^= ((fromA & ~pastZ) & (kEach * 0x80)) >> 2;
    std::memcpy(folded, &word, sizeof word);
    return true;
}

}  // namespace

unsigned char UpperCase1252(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
    // Latin-1 small letters sit 0x20 above their capitals; 0xF7 is the division sign.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
    switch (c) {
        case 0x9A: return 0x8A;  // s caron
        case 0x9C: return 0x8C;  // oe ligature
        case 0x9E: return 0x8E;  // z caron
        case 0xFF: return 0x9F;  // y diaeresis
        default: return c;
    }
}

bool IsLetter1252(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    // 0xD7 and 0xF7 are the multiplication and division signs.
    if (c >= 0xC0) return c != 0xD7 && c != 0xF7;
    switch (c) {
        case 0x83:  // f hook
        case 0x8A: case 0x8C: case 0x8E:
        case 0x9A: case 0x9C: case 0x9E: case 0x9F:
        case 0xAA: case 0xB5: case 0xBA:  // ordinal indicators and micro sign
            return true;
        default: return false;
    }
}

char32_t CodePoint1252(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
}

char Byte1252Of(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == code) return static_cast<char>(0x80 + i);
    }
    return '?';
}

Text FoldCase(std::string_view text) {
    Text folded;
    FoldCase(text, 0, text.size(), folded);
    return folded;
}

void FoldCase(std::string_view text, std::size_t from, std::size_t to, Text& folded) {
    folded.resize(to - from);
    char* const out = folded.data();
    Text capital;
    // A sequence that holds text[from] starts at most three bytes before it.
    std::size_t i = from < 3 ? 0 : from - 3;
    while (i < to) {
        if (i >= from && to - i >= 8 && FoldAsciiWord(text.data() + i, out + (i - from))) {
            i += 8;
            continue;
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte < 0x80 ? 0 : Utf8SequenceLength(text.substr(i));
        if (length == 0) {
            if (i >= from) out[i - from] = static_cast<char>(UpperCase1252(byte));
            ++i;
            continue;
        }
        const bool folds = CapitalOf(text, i, length, capital);
        for (std::size_t k = 0; k < length; ++k, ++i) {
            if (i >= from && i < to) out[i - from] = folds ? capital[k] : text[i];
        }
    }
}

unsigned char CharacterIn1252(std::string_view text, std::size_t position) {
    // Sequences never overlap, so at most one of those starting up to three bytes back holds it.
    for (std::size_t start = position < 3 ? 0 : position - 3; start <= position; ++start) {
        const std::size_t length = Utf8SequenceLength(text.substr(start));
        if (length > position - start) {
            return static_cast<unsigned char>(Byte1252Of(DecodeUtf8(text.substr(start, length))));
        }
    }
    return static_cast<unsigned char>(text[position]);
}

}  // namespace tesl
