/*
 * Keeps the table of classes that objects are created from by programmatic id or class id. Static
 * ClassRegistration objects fill it, each through Register, and both forms of CreateObject look an
 * entry up and run its factory.
 */
#include <tessaline/platform/automation/ClassRegistry.h>

#include <utility>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {
namespace {

// Programmatic ids are plain ASCII names, so only ASCII letters fold.
Text ProgIdKey(std::string_view progId) {
    Text key(progId);
    for (char& c : key) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return key;
}

Text ClsidKey(const Guid& clsid) { return Text(clsid.bytes.begin(), clsid.bytes.end()); }

}  // namespace

ClassRegistry& ClassRegistry::Instance() {
    // Built on the first call, so a static registration in another source file can run before this
    // file's own statics.
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::Register(ClassEntry entry) {
    Text progIdKey = ProgIdKey(entry.progId);
    Text clsidKey = ClsidKey(entry.clsid);
    // Both keys are checked before anything is stored, so a refused entry leaves the maps and the
    // list unchanged.
    if (byProgId_.contains(progIdKey) || byClsid_.contains(clsidKey)) RaiseRuntimeError(DuplicateKey);
    // The size before push_back is the position the entry is about to take: 0 for the first.
    byProgId_.emplace(std::move(progIdKey), entries_.size());
    byClsid_.emplace(std::move(clsidKey), entries_.size());
    entries_.push_back(std::move(entry));
}

const ClassEntry* ClassRegistry::FindByProgId(std::string_view progId) const {
    const auto found = byProgId_.find(ProgIdKey(progId));
    // Points into entries_, so a later Register may invalidate it.
    return found == byProgId_.end() ? nullptr : &entries_[found->second];
}

const ClassEntry* ClassRegistry::FindByClsid(const Guid& clsid) const {
    const auto found = byClsid_.find(ClsidKey(clsid));
    return found == byClsid_.end() ? nullptr : &entries_[found->second];
}

ClassRegistration::ClassRegistration(ClassEntry entry) { ClassRegistry::Instance().Register(std::move(entry)); }

namespace {

Ref<IObject> CreateFrom(const ClassEntry* entry) {
    // A failed lookup arrives here as nullptr.
    if (!entry || !entry->creatable || !entry->factory) RaiseRuntimeError(CannotCreateObject);
    return entry->factory();
}

}  // namespace

Ref<IObject> CreateObject(std::string_view progId) { return CreateFrom(ClassRegistry::Instance().FindByProgId(progId)); }

Ref<IObject> CreateObject(const Guid& clsid) { return CreateFrom(ClassRegistry::Instance().FindByClsid(clsid)); }

}  // namespace tesl
