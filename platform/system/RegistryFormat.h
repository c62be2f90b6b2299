#pragma once
#include <optional>
#include <string_view>
#include <utility>

#include <tessaline/platform/system/Registry.h>

namespace tesl {

// The lines of the registry file, shared by its reader and its writer.

// Key and value names compare ignoring ASCII case.
bool SameRegistryName(std::string_view a, std::string_view b);

// The section name of a key, "HKEY_LOCAL_MACHINE\Software\..." (the root alone for an empty
// key name); nothing for an unknown root.
std::optional<Text> RegistrySectionName(Long root, std::string_view keyName);

// The key named by a section line "[...]"; nothing for another line.
std::optional<std::string_view> RegistrySectionOf(std::string_view line);

// True when the section is the key itself or one of its subkeys.
bool RegistrySectionBelongsToKey(std::string_view section, std::string_view key);

// A value line, "Name=TYPE:data" or "Name=hex(TYPE):xx,xx,..." ("@" names the key's unnamed
// value); nothing when the line has neither form.
std::optional<std::pair<Text, RegistryValue>> ParseRegistryValueLine(std::string_view line);

// The line that stores a value, without its line end: the plain form for texts without line
// breaks or zeros and for numbers, the hex form for everything else. Nothing for a name the
// file cannot hold (a line break, '=', or a first character that starts a comment or a
// section, or "@" itself).
std::optional<Text> FormatRegistryValueLine(std::string_view name, const RegistryValue& value);

}  // namespace tesl
