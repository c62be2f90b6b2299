#pragma once
#include <cstddef>
#include <string_view>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// What is valid UTF-8, for every place that reads a text as UTF-8 where it can.

// The length of the valid UTF-8 multi-byte sequence that a non-empty text starts with; 0 when it
// starts with none (an ASCII byte, a stray continuation byte, an overlong form, a surrogate,
// a code point beyond U+10FFFF or a sequence cut short). A lead byte is never a continuation
// byte, so no valid sequence starts inside another.
std::size_t Utf8SequenceLength(std::string_view text);

// The code point of a valid UTF-8 sequence, given whole.
char32_t DecodeUtf8(std::string_view sequence);

// Appends the UTF-8 bytes of a code point below U+10000 (every character of the code page).
void AppendUtf8(Text& out, char32_t code);

}  // namespace tesl
