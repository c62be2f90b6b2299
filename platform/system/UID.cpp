/*
 * Creates identifier objects and compares two of them by subtype and by text-compare keys of their
 * values.
 */
#include <tessaline/platform/system/UID.h>

#include <tessaline/platform/automation/KeyCompare.h>

namespace tesl {

Ref<UID> UID::Create() { return MakeRef<UID>(); }

Ref<UID> UID::Create(const Text& value, Long subType) {
    Ref<UID> uid = MakeRef<UID>();
    uid->put_Value(value);
    uid->put_SubType(subType);
    return uid;
}

Boolean SameUID(const Ref<IUID>& first, const Ref<IUID>& second) {
    // Two nulls are unequal as well; this test must come before the dereferences below.
    if (!first || !second) return false;
    return first->SubType() == second->SubType() &&
           CompareKey(first->Value(), vbTextCompare) == CompareKey(second->Value(), vbTextCompare);
}

}  // namespace tesl
