#pragma once
#include <tessaline/platform/automation/Collection.h>
#include <tessaline/platform/automation/Variant.h>
#include <tessaline/platform/system/Registry.h>

namespace tesl {

// Reads and writes keys and values of the registry. Made for one call and dropped; the
// caller passes the predefined root.
class RegHelper {
public:
    // True when the key opens for reading.
    Boolean KeyExists(const Text& keyName, Long root);

    // Creates the key, or finds it there. A failure shows a message box "Error " and its code.
    void CreateKey(const Text& keyName, Long root);
    // Deletes the key with all its subkeys; a missing key is left as it is.
    void DeleteKey(const Text& keyName, Long root);
    // Writes a value of an existing key: type REG_SZ as the value's text, REG_DWORD as its
    // number; any other type writes nothing, as does a missing key.
    void SetKeyValue(const Text& keyName, const Text& valueName, const Variant& value, Long valueType, Long root);

    // The value: a REG_SZ as its text, a REG_DWORD as a Long, anything else (a missing value,
    // a REG_EXPAND_SZ) as Empty. When the key is missing or anything fails, a message box
    // warns that the default is used, and the default is returned.
    Variant GetKeyValue(const Text& keyName, const Text& valueName, Long root, const Text& defaultValue);

    // Every value of the key (of the root itself for an empty name), in order, each an array
    // (name, data) keyed by its name: string types and multi-strings as texts (a multi-string's
    // strings separated by a zero), REG_DWORD as a Long, REG_BINARY as an array of bytes, other
    // types with Empty data. Empty when the key does not open.
    Collection<Variant> GetKeyValues(const Text& keyName, Long root);

private:
    Boolean KeyExistsInternal(const Text& keyName, Long root);
    Long SetKeyValueInternal(const Text& keyName, const Text& valueName, const Variant& value, Long valueType,
                             Long root);
    Variant GetKeyValueInternal(const RegistryKey& key, const Text& valueName);
};

}  // namespace tesl
