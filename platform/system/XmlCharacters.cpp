#include <tessaline/platform/system/XmlCharacters.h>

#include <cstdint>

namespace tesl {
namespace {

// The bytes of the character XML 1.0 refuses that starts the text; 0 when it starts with
// another. U+FFFE and U+FFFF are EF BF BE and EF BF BF in UTF-8.
std::size_t NonXmlCharacterWidth(std::string_view text) {
    const auto lead = static_cast<std::uint8_t>(text[0]);
    if (lead < 0x20) return lead == '\t' || lead == '\n' || lead == '\r' ? 0 : 1;
    const bool noncharacter = lead == 0xEF && text.size() >= 3 && static_cast<std::uint8_t>(text[1]) == 0xBF &&
                              (static_cast<std::uint8_t>(text[2]) & 0xFE) == 0xBE;
    return noncharacter ? 3 : 0;
}

// Only these bytes can start such a character; the scans step over every other at once.
bool MayStartNonXmlCharacter(char c) {
    const auto byte = static_cast<std::uint8_t>(c);
    return byte < 0x20 || byte == 0xEF;
}

}  // namespace

bool HoldsNonXmlCharacter(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (MayStartNonXmlCharacter(utf8[i]) && NonXmlCharacterWidth(utf8.substr(i)) > 0) return true;
    }
    return false;
}

Text WithoutNonXmlCharacters(std::string_view utf8) {
    Text kept;
    kept.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t width = MayStartNonXmlCharacter(utf8[i]) ? NonXmlCharacterWidth(utf8.substr(i)) : 0;
        if (width == 0) kept += utf8[i];
        i += width == 0 ? 1 : width;
    }
    return kept;
}

}  // namespace tesl
