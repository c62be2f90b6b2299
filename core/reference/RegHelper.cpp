#include <tessaline/core/reference/RegHelper.h>

#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/system/Services.h>

namespace tesl {

Boolean RegHelper::KeyExists(const Text& keyName, Long root) { return RegistryKey::Open(root, keyName).has_value(); }

Variant RegHelper::GetKeyValue(const Text& keyName, const Text& valueName, Long root, const Text& defaultValue) {
    try {
        if (KeyExists(keyName, root)) {
            if (const auto key = RegistryKey::Open(root, keyName)) return GetKeyValueInternal(*key, valueName);
        }
    } catch (const ComError&) {
        // Any failure on the way falls back to the default, like a missing key.
    }
    CurrentServices().MessageBox(
        "Warning: Could not find key in the Windows registry. Using Default value: " + defaultValue, vbOKOnly, "");
    return Variant(defaultValue);
}

Variant RegHelper::GetKeyValueInternal(const RegistryKey& key, const Text& valueName) {
    const auto value = key.QueryValue(valueName);
    if (!value) return {};
    switch (value->type) {
        case REG_SZ: return Variant(std::get<Text>(value->data));
        case REG_DWORD: return Variant(std::get<Long>(value->data));
        default: return {};
    }
}

}  // namespace tesl
