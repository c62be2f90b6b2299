/*
 * Looks fields up by 0-based position or by name, in the order they were added.
 */
#include <tessaline/platform/geodatabase/Fields.h>

#include <tessaline/platform/automation/KeyCompare.h>
#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {

Ref<IField> Fields::Field(const Long& index) {
    // With three fields, indexes 0 to 2 pass and 3 raises; an empty collection raises for every
    // index.
    if (index < 0 || static_cast<std::size_t>(index) >= fields_.size()) RaiseRuntimeError(SubscriptOutOfRange);
    return fields_[static_cast<std::size_t>(index)];
}

Long Fields::FindField(const Text& name) {
    // The wanted name is converted once, then compared with each field's name converted the same
    // way.
    const Text wanted = CompareKey(name, vbTextCompare);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        // Names may repeat, since AddField does not compare them; the lowest index wins.
        if (CompareKey(fields_[i]->Name(), vbTextCompare) == wanted) return static_cast<Long>(i);
    }
    return -1;
}

void Fields::AddField(const Ref<IField>& field) {
    field.get();  // no object fails here rather than when the field is read
    fields_.push_back(field);
}

}  // namespace tesl
