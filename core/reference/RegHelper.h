#pragma once
#include <tessaline/platform/automation/Variant.h>
#include <tessaline/platform/system/Registry.h>

namespace tesl {

// Reads configuration values from the registry. Made for one call and dropped; the caller
// passes the predefined root. It only reads: keys and values are set up outside the library.
class RegHelper {
public:
    // True when the key opens for reading.
    Boolean KeyExists(const Text& keyName, Long root);

    // The value: a REG_SZ as its text, a REG_DWORD as a Long, anything else (a missing value,
    // a REG_EXPAND_SZ) as Empty. When the key is missing or anything fails, a message box
    // warns that the default is used, and the default is returned.
    Variant GetKeyValue(const Text& keyName, const Text& valueName, Long root, const Text& defaultValue);

private:
    Variant GetKeyValueInternal(const RegistryKey& key, const Text& valueName);
};

}  // namespace tesl
