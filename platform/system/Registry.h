#pragma once
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// The predefined root handle of the local machine's keys.
inline constexpr Long HKEY_LOCAL_MACHINE = static_cast<Long>(0x80000002u);

// Value types, numbered as the operating system's registry numbers them.
enum RegistryValueType : Long {
    REG_SZ = 1,
    REG_EXPAND_SZ = 2,
    REG_DWORD = 4,
};

// One value: its type and its data, the text of a string type or the number of REG_DWORD.
struct RegistryValue {
    RegistryValueType type;
    std::variant<Text, Long> data;
};

// The registry is a text file of keys and typed values, read-only to the library:
//
//   ; a comment
//   [HKEY_LOCAL_MACHINE\Software\Vendor\Product]
//   Name=REG_SZ:the whole rest of the line, blanks and '=' included
//   Expanded=REG_EXPAND_SZ:%HOME%/tables
//   Count=REG_DWORD:42
//
// Key and value names compare ignoring ASCII case; a key exists when it or one of its
// subkeys has a section. A later line for the same value replaces an earlier one. Lines that
// are none of these forms are skipped, so a mistyped value reads as a missing one. Lines end
// in LF or CR LF; the CR is never part of a value.
//
// The file is the one named by the environment variable TESSALINE_REGISTRY; without it,
// $XDG_CONFIG_HOME/tessaline/registry, else $HOME/.config/tessaline/registry.
Text RegistryFilePath();

// An open key: the values it had when it was opened. Destroying it closes it.
class RegistryKey {
public:
    // Opens a key under a predefined root for reading; nothing when the root is unknown, or
    // the file or the key is missing.
    static std::optional<RegistryKey> Open(Long root, std::string_view keyName);

    // The value's type and data; nothing when the key has no such value.
    std::optional<RegistryValue> QueryValue(std::string_view valueName) const;

private:
    struct NamedValue {
        Text name;
        RegistryValue value;
    };

    std::vector<NamedValue> values_;
};

}  // namespace tesl
