/*
 * Looks up catalog objects by full name in a hash map that keeps a list of objects for each name.
 */
#include <tessaline/platform/catalog/GxCatalog.h>

#include <tessaline/platform/catalog/EnumGxObject.h>

namespace tesl {

Ref<GxCatalog> GxCatalog::Create() { return MakeRef<GxCatalog>(); }

Ref<IObject> GxCatalog::GetObjectFromFullName(const Text& name, Long& numFound) {
    numFound = 0;
    const auto found = byName_.find(name);
    if (found == byName_.end()) return nullptr;
    const std::vector<Ref<IGxObject>>& objects = found->second;
    numFound = static_cast<Long>(objects.size());
    if (objects.size() == 1) return objects.front();
    // The enumerator gets its own copy of the list, so a later Add leaves its walk unchanged.
    return EnumGxObject::Create(objects);
}

void GxCatalog::Add(const Ref<IGxObject>& object) { byName_[object->FullName()].push_back(object); }

}  // namespace tesl
