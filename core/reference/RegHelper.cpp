/*
 * Carries registry values to and from Variants, with their stored types given as REG_ constants.
 * Reads open a RegistryKey and translate what it holds, while writes pass root and key name
 * straight to the registry functions. No state is kept between calls. How a failure surfaces
 * differs from method to method: a message box, a default value or an empty collection.
 */
#include <tessaline/core/reference/RegHelper.h>

#include <utility>

#include <tessaline/platform/automation/Coercion.h>
#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/system/Services.h>

namespace tesl {
namespace {

// A value's data as GetKeyValues lists it.
Variant DataOf(const RegistryValue& value) {
    // Covers more types than GetKeyValueInternal, which reads only REG_SZ and REG_DWORD: a listing
    // also shows expandable strings, multi-strings and binary data.
    switch (value.type) {
        case REG_SZ:
        case REG_EXPAND_SZ:
        case REG_MULTI_SZ: return Variant(std::get<Text>(value.data));
        case REG_DWORD: return Variant(std::get<Long>(value.data));
        case REG_BINARY: {
            std::vector<Variant> bytes;
            // The bytes come as text. Going through unsigned char keeps a byte of 0xFF at 255,
            // where a signed char would give -1.
            for (const char byte : std::get<Text>(value.data))
                bytes.emplace_back(Long{static_cast<unsigned char>(byte)});
            return Variant(VariantArray(vbByte, 0, std::move(bytes)));
        }
        default: return {};
    }
}

}  // namespace

Boolean RegHelper::KeyExists(const Text& keyName, Long root) { return KeyExistsInternal(keyName, root); }

Boolean RegHelper::KeyExistsInternal(const Text& keyName, Long root) {
    return RegistryKey::Open(root, keyName).has_value();
}

void RegHelper::CreateKey(const Text& keyName, Long root) {
    const Long failure = CreateRegistryKey(root, keyName);
    if (failure != 0) CurrentServices().MessageBox("Error " + FormatLong(failure), vbOKOnly, "");
}

void RegHelper::DeleteKey(const Text& keyName, Long root) { DeleteRegistryKey(root, keyName); }

void RegHelper::SetKeyValue(const Text& keyName, const Text& valueName, const Variant& value, Long valueType,
                            Long root) {
    SetKeyValueInternal(keyName, valueName, value, valueType, root);
}

Long RegHelper::SetKeyValueInternal(const Text& keyName, const Text& valueName, const Variant& value, Long valueType,
                                    Long root) {
    switch (valueType) {
        case REG_SZ: return SetRegistryValue(root, keyName, valueName, {REG_SZ, CoerceToText(value)});
        case REG_DWORD: return SetRegistryValue(root, keyName, valueName, {REG_DWORD, CoerceToLong(value)});
        default: return 0;
    }
}

Variant RegHelper::GetKeyValue(const Text& keyName, const Text& valueName, Long root, const Text& defaultValue) {
    try {
        if (KeyExists(keyName, root)) {
            // The key is opened again after the check. Should it be gone by then, control falls
            // out of the block to the warning and the default below.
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
    // A missing value is Empty, not the default: the default stands for a missing key or an error.
    if (!value) return {};
    switch (value->type) {
        case REG_SZ: return Variant(std::get<Text>(value->data));
        case REG_DWORD: return Variant(std::get<Long>(value->data));
        default: return {};
    }
}

Collection<Variant> RegHelper::GetKeyValues(const Text& keyName, Long root) {
    Collection<Variant> listed;
    const auto key = RegistryKey::Open(root, keyName);
    if (!key) return listed;
    for (const NamedRegistryValue& named : key->Values()) {
        // A pair: element 0 is the name, element 1 the data. The name is also the collection's
        // key, so an entry can be fetched by it.
        listed.Add(Variant(VariantArray(vbVariant, 0, {Variant(named.name), DataOf(named.value)})), named.name);
    }
    return listed;
}

}  // namespace tesl
