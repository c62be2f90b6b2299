/*
 * Writes and removes the registry keys through which the library's classes are found by
 * programmatic id or class identifier. Both functions walk the same two lists, the class entries
 * and the dispatch interfaces, and turn them into keys under HKEY_CLASSES_ROOT. Both end in
 * Commit, where a registry failure becomes a run-time error. The lists must be filled before
 * either function runs.
 */
#include <tessaline/core/server/SelfRegistration.h>

#include <string_view>

#include <tessaline/core/reference/RegHelper.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/DispatchInterface.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/system/LibraryFolder.h>
#include <tessaline/platform/system/Registry.h>

namespace tesl {
namespace {

constexpr std::string_view kProgIdPrefix = "Tesl.";

// "Tesl.SurveyValueDomain" gives "SurveyValueDomain"; an id without the prefix is returned whole.
Text ClassNameOf(const ClassEntry& entry) {
    std::string_view name = entry.progId;
    if (name.starts_with(kProgIdPrefix)) name.remove_prefix(kProgIdPrefix.size());
    return Text(name);
}

Text ClassKey(const ClassEntry& entry) { return "CLSID\\" + entry.clsid.ToString(); }

// The key is created first because SetKeyValue writes nothing to a missing key. The empty value
// name addresses the key's default value.
void WriteDefault(RegHelper& registry, const Text& key, const Text& value) {
    registry.CreateKey(key, HKEY_CLASSES_ROOT);
    registry.SetKeyValue(key, "", Variant(value), REG_SZ, HKEY_CLASSES_ROOT);
}

// Something of this library, whose address names the library's file.
const int kAnchor = 0;

// The registry's own failure as a run-time error.
void Commit(RegistryBatch& batch) {
    const Long failure = batch.Commit();
    if (failure == kRegistryAccessDenied) RaiseRuntimeError(PermissionDenied);
    if (failure != 0) RaiseRuntimeError(PathFileAccessError);
}

}  // namespace

// Every key goes into the file in one rewrite.
void RegisterServer() {
    // Declared ahead of the first write, so that the writes below go out together at Commit.
    RegistryBatch batch;
    RegHelper registry;
    const Text library = FileOfLoadedObject(&kAnchor);
    for (const ClassEntry& entry : ClassRegistry::Instance().Entries()) {
        const Text name = ClassNameOf(entry);
        const Text clsid = entry.clsid.ToString();
        WriteDefault(registry, entry.progId, name);
        WriteDefault(registry, entry.progId + "\\CLSID", clsid);
        WriteDefault(registry, ClassKey(entry), name);
        WriteDefault(registry, ClassKey(entry) + "\\ProgID", entry.progId);
        if (entry.creatable) WriteDefault(registry, ClassKey(entry) + "\\InprocServer32", library);
    }
    for (const DispatchInterface* dispatch : DispatchRegistry::Instance().Interfaces()) {
        WriteDefault(registry, "Interface\\" + dispatch->Iid().ToString(), dispatch->Name());
    }
    Commit(batch);
}

void UnregisterServer() {
    RegistryBatch batch;
    RegHelper registry;
    for (const ClassEntry& entry : ClassRegistry::Instance().Entries()) {
        // Deleting a key takes its subkeys along, so CLSID, ProgID and InprocServer32 beneath
        // these two need no calls of their own.
        registry.DeleteKey(entry.progId, HKEY_CLASSES_ROOT);
        registry.DeleteKey(ClassKey(entry), HKEY_CLASSES_ROOT);
    }
    for (const DispatchInterface* dispatch : DispatchRegistry::Instance().Interfaces()) {
        registry.DeleteKey("Interface\\" + dispatch->Iid().ToString(), HKEY_CLASSES_ROOT);
    }
    Commit(batch);
}

}  // namespace tesl
