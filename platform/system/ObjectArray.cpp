/*
 * Bounds-checked access to the list's elements; a negative index is refused before the cast to an
 * unsigned size.
 */
#include <tessaline/platform/system/ObjectArray.h>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {

Ref<IObject> ObjectArray::Element(const Long& index) {
    if (index < 0 || static_cast<std::size_t>(index) >= elements_.size()) RaiseRuntimeError(SubscriptOutOfRange);
    return elements_[static_cast<std::size_t>(index)];
}

}  // namespace tesl
