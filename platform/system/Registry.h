#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// The predefined root handles: classes, the current user's keys and the local machine's keys.
inline constexpr Long HKEY_CLASSES_ROOT = static_cast<Long>(0x80000000u);
inline constexpr Long HKEY_CURRENT_USER = static_cast<Long>(0x80000001u);
inline constexpr Long HKEY_LOCAL_MACHINE = static_cast<Long>(0x80000002u);

// Value types, numbered as the operating system's registry numbers them.
enum RegistryValueType : Long {
    REG_SZ = 1,
    REG_EXPAND_SZ = 2,
    REG_BINARY = 3,
    REG_DWORD = 4,
    REG_MULTI_SZ = 7,
};

// One value: its type and its data. REG_DWORD holds its number; every other type a text: a
// string type's text without its final zero, REG_MULTI_SZ its strings each separated from the
// next by a zero (without the two final zeros), any other type its bytes.
struct TESL_API RegistryValue {
    RegistryValueType type;
    std::variant<Text, Long> data;
};

// A value with its name; the empty name is the key's unnamed value.
struct TESL_API NamedRegistryValue {
    Text name;
    RegistryValue value;
};

// The registry is a text file of keys and typed values, read-only to the library:
//
//   ; a comment
//   [HKEY_LOCAL_MACHINE\Software\Vendor\Product]
//   Name=REG_SZ:the whole rest of the line, blanks and '=' included
//   Expanded=REG_EXPAND_SZ:%HOME%/tables
//   Count=REG_DWORD:42
//   Listed=hex(7):61,00,62,00,00,00
//   @=REG_SZ:the key's unnamed value
//
// The hex form holds any type as the bytes the operating system's registry would store (a
// string type with its final zero); the library writes it for binary and multi-string values
// and for texts with line breaks or zeros. Key and value names compare ignoring ASCII case; a key exists when it or one
// of its subkeys has a section. A later line for the same value replaces an earlier one. Lines that are none of these
// forms are skipped, so a mistyped value reads as a missing one. Lines end in LF or CR LF; the CR is never part of a
// value.
//
// The file is the one named by the environment variable TESSALINE_REGISTRY; without it,
// $XDG_CONFIG_HOME/tessaline/registry, else $HOME/.config/tessaline/registry.
Text RegistryFilePath();

// An open key: the values it had when it was opened. Destroying it closes it.
class TESL_API RegistryKey {
public:
    // Opens a key under a predefined root for reading; nothing when the root is unknown, or
    // the file or the key is missing.
    static std::optional<RegistryKey> Open(Long root, std::string_view keyName);

    // The value's type and data; nothing when the key has no such value.
    std::optional<RegistryValue> QueryValue(std::string_view valueName) const;

    // Every value of the key, in the order of the file; a value given again comes last.
    const std::vector<NamedRegistryValue>& Values() const { return values_; }

private:
    std::vector<NamedRegistryValue> values_;
};

// Changes to the registry file. Each reads the file afresh and writes it whole through a
// temporary file and a rename, so the file is never half written (a registry file that is a
// symbolic link stays one: the file it names is replaced); writers in one process
// take turns, so none loses another's change. Lines they do not touch (comments among them)
// stay as they were. Each answers 0 or the operating system's error code:
// kRegistryKeyMissing (the root, the file or the key), kRegistryInvalidName (a name the file
// cannot hold), kRegistryAccessDenied (a read-only file) or kRegistryWriteFailed.
inline constexpr Long kRegistryKeyMissing = 2;
inline constexpr Long kRegistryAccessDenied = 5;
inline constexpr Long kRegistryWriteFailed = 29;
inline constexpr Long kRegistryInvalidName = 87;

// Creates the key, or finds it there; creates the file and its folder when missing.
Long CreateRegistryKey(Long root, std::string_view keyName);
// Deletes the key with all its subkeys.
Long DeleteRegistryKey(Long root, std::string_view keyName);
// Writes a value of an existing key, replacing one of the same name.
Long SetRegistryValue(Long root, std::string_view keyName, std::string_view valueName, const RegistryValue& value);

// Groups the changes the thread makes while it lives into one rewrite of the file, made by
// Commit; other writers wait meanwhile, so a thread opens one batch at a time. Dropped without
// Commit, it writes nothing.
class TESL_API RegistryBatch {
public:
    RegistryBatch();
    ~RegistryBatch();
    RegistryBatch(const RegistryBatch&) = delete;
    RegistryBatch& operator=(const RegistryBatch&) = delete;

    // Writes the changes made so far (nothing when there were none); 0 or an error code as above.
    Long Commit();

    // The file's lines as changed so far, kept by the writing functions' own file.
    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace TESL_API
