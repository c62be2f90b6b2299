#include <tessaline/platform/system/Registry.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <new>

namespace tesl {
namespace {

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
    }
    return true;
}

// True when the section is the key itself or one of its subkeys.
bool SectionBelongsToKey(std::string_view section, std::string_view key) {
    if (section.size() == key.size()) return SameName(section, key);
    return section.size() > key.size() && section[key.size()] == '\\' && SameName(section.substr(0, key.size()), key);
}

std::optional<std::string_view> RootName(Long root) {
    if (root == HKEY_LOCAL_MACHINE) return "HKEY_LOCAL_MACHINE";
    return std::nullopt;
}

std::optional<Long> ParseDword(std::string_view text) {
    Long number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (failure != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// The text is copied before the variant is made: the standard library's variant copy (of
// GCC 12), should the copy of its text run out of memory, destroys a text it never made.
std::variant<Text, Long> CopyOf(const std::variant<Text, Long>& data) {
    if (const Text* text = std::get_if<Text>(&data)) return Text(*text);
    return std::get<Long>(data);
}

// A value line "Name=TYPE:data"; nothing when the line has another form.
std::optional<std::pair<Text, RegistryValue>> ParseValueLine(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0) return std::nullopt;
    const std::string_view typed = line.substr(equals + 1);
    const auto colon = typed.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view type = typed.substr(0, colon);
    const std::string_view data = typed.substr(colon + 1);
    const Text name(line.substr(0, equals));
    if (type == "REG_SZ") return std::pair{name, RegistryValue{REG_SZ, Text(data)}};
    if (type == "REG_EXPAND_SZ") return std::pair{name, RegistryValue{REG_EXPAND_SZ, Text(data)}};
    if (type == "REG_DWORD") {
        if (const auto number = ParseDword(data)) return std::pair{name, RegistryValue{REG_DWORD, *number}};
    }
    return std::nullopt;
}

}  // namespace

Text RegistryFilePath() {
    if (const char* path = std::getenv("TESSALINE_REGISTRY")) return path;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
        return Text(config) + "/tessaline/registry";
    }
    if (const char* home = std::getenv("HOME"); home && *home) return Text(home) + "/.config/tessaline/registry";
    return {};
}

std::optional<RegistryKey> RegistryKey::Open(Long root, std::string_view keyName) {
    const auto rootName = RootName(root);
    const Text path = RegistryFilePath();
    if (!rootName || path.empty()) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;

    const Text fullName = Text(*rootName) + "\\" + Text(keyName);
    RegistryKey key;
    bool found = false;
    bool inKey = false;
    Text line;
    // The stream raises instead of only marking itself bad, which it does alike for a failed
    // read and for running out of memory: the first ends the file here, the second passes on.
    file.exceptions(std::ios::badbit);
    try {
        while (std::getline(file, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line.front() == ';') continue;
            if (line.front() == '[' && line.back() == ']') {
                const std::string_view section = std::string_view(line).substr(1, line.size() - 2);
                found = found || SectionBelongsToKey(section, fullName);
                inKey = SameName(section, fullName);
                continue;
            }
            if (!inKey) continue;
            if (auto parsed = ParseValueLine(line)) {
                std::erase_if(key.values_,
                              [&](const NamedValue& known) { return SameName(known.name, parsed->first); });
                key.values_.push_back({std::move(parsed->first), std::move(parsed->second)});
            }
        }
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
    }
    if (!found) return std::nullopt;
    return key;
}

std::optional<RegistryValue> RegistryKey::QueryValue(std::string_view valueName) const {
    for (const NamedValue& known : values_) {
        if (SameName(known.name, valueName)) return RegistryValue{known.value.type, CopyOf(known.value.data)};
    }
    return std::nullopt;
}

}  // namespace tesl
