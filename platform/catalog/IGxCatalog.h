#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>

namespace tesl TESL_API {

// The catalog tree of a catalog application.
struct TESL_API IGxCatalog : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"GetObjectFromFullName", SlotKind::Method},
    };
    // The objects that carry the full name: numFound is their count. With one, the result is
    // that object (an IGxObject); with two or more, an IEnumGxObject over them; with none,
    // no object.
    virtual Ref<IObject> GetObjectFromFullName(const Text& name, Long& numFound) = 0;
};

}  // namespace tesl
