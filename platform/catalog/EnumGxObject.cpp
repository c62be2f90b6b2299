/*
 * Hands out a list's objects one per call, and at its end answers no object without advancing.
 */
#include <tessaline/platform/catalog/EnumGxObject.h>

namespace tesl {

Ref<EnumGxObject> EnumGxObject::Create(std::vector<Ref<IGxObject>> objects) {
    return MakeRef<EnumGxObject>(std::move(objects));
}

Ref<IGxObject> EnumGxObject::Next() {
    if (next_ >= objects_.size()) return nullptr;
    return objects_[next_++];
}

}  // namespace tesl
