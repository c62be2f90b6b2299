#pragma once
#include <tessaline/platform/automation/Types.h>

namespace tesl {

// The bytes of a text of 7-bit characters saved as UTF-16 with its mark, in either byte order
// (PowerShell's ">" writes little-endian).
inline Text AsUtf16(const Text& bytes, bool littleEndian) {
    Text wide = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char c : bytes) {
        wide += littleEndian ? c : '\0';
        wide += littleEndian ? '\0' : c;
    }
    return wide;
}

}  // namespace tesl
