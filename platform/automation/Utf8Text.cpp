/*
 * Moves text between UTF-8 and Windows-1252, including texts that mix both. The three converters
 * share one walk: at each position Utf8SequenceLength yields either a whole sequence to take at
 * once or 0, and then a single byte is taken. They differ in what becomes of a byte beyond ASCII
 * that belongs to no sequence: '?', the same byte, or the UTF-8 form of its code page character.
 */
#include <tessaline/platform/automation/Utf8Text.h>

#include <algorithm>
#include <cstdint>

#include <tessaline/platform/automation/CodePage.h>
#include <tessaline/platform/automation/Utf8Sequence.h>

namespace tesl {

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<std::uint8_t>(c) < 0x80; });
}

Text Utf8ToWindows1252(std::string_view text) {
    Text out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        if (length > 0) {
            out += Byte1252Of(DecodeUtf8(text.substr(i, length)));
            i += length;
        } else {
            const char c = text[i++];
            // ASCII bytes also report length 0, so they have to be let through here before '?'
            // replaces the rest.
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
        const char byte = Byte1252Of(code);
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
    // Only a starting size, since the result can outgrow it: a lone 0xE9 becomes the two bytes C3
    // A9.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        if (length > 0) {
            out += text.substr(i, length);
            i += length;
        } else {
            AppendUtf8(out, CodePoint1252(static_cast<std::uint8_t>(text[i])));
            ++i;
        }
    }
    return out;
}

}  // namespace tesl
