#include <tessaline/platform/system/Registry.h>

#include <cstdlib>
#include <fstream>
#include <new>

#include <tessaline/platform/system/RegistryFormat.h>

namespace tesl {
namespace {

// The text is copied before the variant is made: the standard library's variant copy (of
// GCC 12), should the copy of its text run out of memory, destroys a text it never made.
std::variant<Text, Long> CopyOf(const std::variant<Text, Long>& data) {
    if (const Text* text = std::get_if<Text>(&data)) return Text(*text);
    return std::get<Long>(data);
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
    const auto fullName = RegistrySectionName(root, keyName);
    const Text path = RegistryFilePath();
    if (!fullName || path.empty()) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;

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
            if (const auto section = RegistrySectionOf(line)) {
                found = found || RegistrySectionBelongsToKey(*section, *fullName);
                inKey = SameRegistryName(*section, *fullName);
                continue;
            }
            if (!inKey) continue;
            if (auto parsed = ParseRegistryValueLine(line)) {
                std::erase_if(key.values_, [&](const NamedRegistryValue& known) {
                    return SameRegistryName(known.name, parsed->first);
                });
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
    for (const NamedRegistryValue& known : values_) {
        if (SameRegistryName(known.name, valueName)) return RegistryValue{known.value.type, CopyOf(known.value.data)};
    }
    return std::nullopt;
}

}  // namespace tesl
