/*
 * Builds catalog objects from a name, a parent and a list of interface identifiers.
 */
#include <tessaline/platform/catalog/GxObject.h>

#include <algorithm>
#include <utility>

namespace tesl {

Ref<GxObject> GxObject::Create(Text fullName, Ref<IGxObject> parent, std::vector<Guid> interfaces) {
    return MakeRef<GxObject>(std::move(fullName), std::move(parent), std::move(interfaces));
}

GxObject::GxObject(Text fullName, Ref<IGxObject> parent, std::vector<Guid> interfaces)
    : fullName_(std::move(fullName)), parent_(std::move(parent)), interfaces_(std::move(interfaces)) {}

// Answers from the given list alone, not from the C++ type; an empty list makes every answer
// false.
Boolean GxObject::SupportsInterface(const Guid& iid) {
    return std::find(interfaces_.begin(), interfaces_.end(), iid) != interfaces_.end();
}

}  // namespace tesl
