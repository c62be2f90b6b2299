#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/catalog/IGxObject.h>

namespace tesl TESL_API {

// A walk over catalog objects.
struct TESL_API IEnumGxObject : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Next", SlotKind::Method},
        {"Reset", SlotKind::Method},
    };
    // The next object; no object after the last, and the walk stays at the end.
    virtual Ref<IGxObject> Next() = 0;
    // Back to before the first object.
    virtual void Reset() = 0;
};

}  // namespace tesl
