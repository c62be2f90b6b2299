/*
 * Translates between lines of the registry text file and typed values, in both directions. A
 * reader finds the key a line stands under with RegistrySectionOf and the name comparisons, then
 * gives the key's lines to ParseRegistryValueLine. FormatRegistryValueLine is the way back and
 * turns to the hex form for what a plain line cannot carry. A line of no known form is answered
 * with an empty optional, not an error.
 */
#include <tessaline/platform/system/RegistryFormat.h>

#include <charconv>
#include <cstdint>

namespace tesl {
namespace {

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

constexpr std::string_view kUnnamed = "@";
constexpr std::string_view kHexDigits = "0123456789abcdef";

std::optional<Long> ParseDword(std::string_view text) {
    Long number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be one decimal number in the range of Long: a leading blank, a plus sign
    // or trailing characters make it fail.
    if (failure != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// "xx,xx,..." as bytes; nothing for anything else.
std::optional<Text> ParseHexBytes(std::string_view text) {
    Text bytes;
    for (std::size_t i = 0; i < text.size();) {
        if (i > 0) {
            if (text[i] != ',') return std::nullopt;
            ++i;
        }
        // A comma at the very end is refused here, since no pair follows it.
        if (text.size() - i < 2) return std::nullopt;
        unsigned value = 0;
        const auto [end, failure] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
        // Both characters must be hex digits: in "4g" the parse stops after the 4, so the pair is
        // refused.
        if (failure != std::errc{} || end != text.data() + i + 2) return std::nullopt;
        bytes += static_cast<char>(value);
        i += 2;
    }
    return bytes;
}

Text HexBytes(std::string_view bytes) {
    Text text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) text += ',';
        // A char may be signed; without the cast a byte such as 0xE9 could give a negative index
        // into the digits.
        const auto byte = static_cast<std::uint8_t>(bytes[i]);
        text += kHexDigits[byte >> 4];
        text += kHexDigits[byte & 0x0F];
    }
    return text;
}

// A value from the raw bytes the operating system's registry would hold for it; nothing for a
// number of another size than 4 bytes.
std::optional<RegistryValue> FromRawData(RegistryValueType type, Text raw) {
    switch (type) {
        case REG_SZ:
        case REG_EXPAND_SZ:
            // Just one zero goes, the one RawDataOf adds, so a text that itself ends in a zero
            // survives the round trip.
            if (!raw.empty() && raw.back() == '\0') raw.pop_back();
            return RegistryValue{type, std::move(raw)};
        case REG_MULTI_SZ:
            // Every string ends in a zero and the list in one more: both final zeros go.
            for (int i = 0; i < 2 && !raw.empty() && raw.back() == '\0'; ++i) raw.pop_back();
            return RegistryValue{type, std::move(raw)};
        case REG_DWORD:
            if (raw.size() == 4) {
                std::uint32_t number = 0;
                // The lowest byte comes first, so the loop starts at the last one: 2a,00,00,00
                // gives 42.
                for (int i = 3; i >= 0; --i)
                    number = (number << 8) | static_cast<std::uint8_t>(raw[static_cast<std::size_t>(i)]);
                return RegistryValue{type, static_cast<Long>(number)};
            }
            return std::nullopt;
        default: return RegistryValue{type, std::move(raw)};
    }
}

Text RawDataOf(const RegistryValue& value) {
    if (const Long* number = std::get_if<Long>(&value.data)) {
        const auto bits = static_cast<std::uint32_t>(*number);
        Text raw;
        for (int i = 0; i < 4; ++i) raw += static_cast<char>((bits >> (8 * i)) & 0xFF);
        return raw;
    }
    Text raw = std::get<Text>(value.data);
    if (value.type == REG_SZ || value.type == REG_EXPAND_SZ) raw += '\0';
    if (value.type == REG_MULTI_SZ) raw += Text(2, '\0');
    return raw;
}

// Refuses names that would not read back as themselves: '=' would end the name early, a leading
// ';' makes a comment, and "@" stands for the unnamed value. The empty name fits because it is
// written as "@".
bool NameFits(std::string_view name) {
    if (name == kUnnamed || name.find_first_of("=\r\n") != std::string_view::npos) return false;
    return name.empty() || (name.front() != ';' && name.front() != '[');
}

}  // namespace

bool SameRegistryName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
    }
    return true;
}

std::optional<Text> RegistrySectionName(Long root, std::string_view keyName) {
    Text rootName;
    if (root == HKEY_CLASSES_ROOT) rootName = "HKEY_CLASSES_ROOT";
    if (root == HKEY_CURRENT_USER) rootName = "HKEY_CURRENT_USER";
    if (root == HKEY_LOCAL_MACHINE) rootName = "HKEY_LOCAL_MACHINE";
    if (rootName.empty()) return std::nullopt;
    if (keyName.empty()) return rootName;
    return rootName + "\\" + Text(keyName);
}

// The answer is a view into the line and is valid only as long as the line's text is.
std::optional<std::string_view> RegistrySectionOf(std::string_view line) {
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
    return line.substr(1, line.size() - 2);
}

bool RegistrySectionBelongsToKey(std::string_view section, std::string_view key) {
    if (section.size() == key.size()) return SameRegistryName(section, key);
    // The backslash check keeps a key from owning a neighbour whose name merely starts alike:
    // Software\Ab is no parent of Software\Abc, but it is of Software\Ab\c.
    return section.size() > key.size() && section[key.size()] == '\\' &&
           SameRegistryName(section.substr(0, key.size()), key);
}

std::optional<std::pair<Text, RegistryValue>> ParseRegistryValueLine(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0) return std::nullopt;
    const std::string_view typed = line.substr(equals + 1);
    // Only the first '=' and the first ':' after it divide the line, so Name=REG_SZ:a=b:c has the
    // data a=b:c.
    const auto colon = typed.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view type = typed.substr(0, colon);
    const std::string_view data = typed.substr(colon + 1);
    const std::string_view written = line.substr(0, equals);
    const Text name(written == kUnnamed ? std::string_view() : written);
    if (type == "REG_SZ") return std::pair{name, RegistryValue{REG_SZ, Text(data)}};
    if (type == "REG_EXPAND_SZ") return std::pair{name, RegistryValue{REG_EXPAND_SZ, Text(data)}};
    if (type == "REG_DWORD") {
        if (const auto number = ParseDword(data)) return std::pair{name, RegistryValue{REG_DWORD, *number}};
    }
    if (type.starts_with("hex(") && type.ends_with(")")) {
        // The 5 counts "hex(" and ")", which the test above guarantees are there; "hex(7)" leaves
        // "7", and "hex()" leaves an empty text that fails to parse.
        const auto number = ParseDword(type.substr(4, type.size() - 5));
        auto raw = ParseHexBytes(data);
        if (number && *number >= 0 && raw) {
            if (auto value = FromRawData(static_cast<RegistryValueType>(*number), std::move(*raw))) {
                return std::pair{name, std::move(*value)};
            }
        }
    }
    return std::nullopt;
}

std::optional<Text> FormatRegistryValueLine(std::string_view name, const RegistryValue& value) {
    if (!NameFits(name)) return std::nullopt;
    const Text written = name.empty() ? Text(kUnnamed) : Text(name);
    // A number under a type other than REG_DWORD passes on to the hex form as its four bytes.
    if (const Long* number = std::get_if<Long>(&value.data); number && value.type == REG_DWORD) {
        return written + "=REG_DWORD:" + std::to_string(*number);
    }
    const Text* text = std::get_if<Text>(&value.data);
    // The length 3 is needed: without it the search set would end before its zero. A line break in
    // plain data would split the line in two.
    const bool plain = text && text->find_first_of(std::string_view("\r\n\0", 3)) == Text::npos;
    if (plain && value.type == REG_SZ) return written + "=REG_SZ:" + *text;
    if (plain && value.type == REG_EXPAND_SZ) return written + "=REG_EXPAND_SZ:" + *text;
    // A REG_MULTI_SZ of a and b becomes hex(7):61,00,62,00,00,00, the two final zeros coming from
    // RawDataOf.
    return written + "=hex(" + std::to_string(value.type) + "):" + HexBytes(RawDataOf(value));
}

}  // namespace tesl
