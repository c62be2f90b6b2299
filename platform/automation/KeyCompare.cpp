#include <tessaline/platform/automation/KeyCompare.h>

namespace tesl {
namespace {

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

}  // namespace

Text CompareKey(std::string_view key, CompareMode mode) {
    Text folded(key);
    if (mode == vbTextCompare) {
        for (char& c : folded) c = static_cast<char>(UpperCase1252(static_cast<unsigned char>(c)));
    }
    return folded;
}

}  // namespace tesl
