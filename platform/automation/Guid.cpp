/*
 * Converts a 16-byte identifier to and from its hexadecimal text. Parse and ToString share one
 * table of hyphen positions, counted without braces, so reading and writing agree on the layout.
 * Bytes are stored in the order they are written, with no group reversed.
 */
#include <tessaline/platform/automation/Guid.h>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";
// Where the hyphens stand in the bare 36-character form.
constexpr std::size_t kHyphens[] = {8, 13, 18, 23};
constexpr std::size_t kBareLength = 36;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool IsHyphenPosition(std::size_t i) {
    for (std::size_t h : kHyphens) {
        if (h == i) return true;
    }
    return false;
}

}  // namespace

Guid Guid::Parse(std::string_view text) {
    if (text.size() == kBareLength + 2 && text.front() == '{' && text.back() == '}') {
        text = text.substr(1, kBareLength);
    }
    if (text.size() != kBareLength) RaiseRuntimeError(InvalidProcedureCall);

    Guid guid;
    std::size_t byte = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (IsHyphenPosition(i)) {
            if (text[i] != '-') RaiseRuntimeError(InvalidProcedureCall);
            ++i;
            continue;
        }
        const int high = HexValue(text[i]);
        // The groups between hyphens have even lengths, so i + 1 stays inside the group, and the
        // 32 digits fill exactly 16 bytes.
        const int low = HexValue(text[i + 1]);
        if (high < 0 || low < 0) RaiseRuntimeError(InvalidProcedureCall);
        guid.bytes[byte++] = static_cast<std::uint8_t>(high * 16 + low);
        i += 2;
    }
    return guid;
}

Text Guid::ToString() const {
    Text text = "{";
    for (std::size_t byte = 0; byte < bytes.size(); ++byte) {
        // The opening brace shifts positions by one: after four bytes the size is 9, and 9 - 1 = 8
        // calls for a hyphen.
        if (IsHyphenPosition(text.size() - 1)) text += '-';
        text += kHexDigits[bytes[byte] >> 4];
        text += kHexDigits[bytes[byte] & 0x0F];
    }
    text += '}';
    return text;
}

}  // namespace tesl
