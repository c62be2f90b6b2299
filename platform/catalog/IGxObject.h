#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>

namespace tesl TESL_API {

// An object of the catalog tree: a folder, a file, a dataset or a class inside one.
struct TESL_API IGxObject : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"FullName", SlotKind::Get},
        {"Parent", SlotKind::Get},
        {"Refresh", SlotKind::Method},
    };
    // The path that names the object in the catalog.
    virtual Text FullName() = 0;
    // The object one level up; no object for the top of the tree.
    virtual Ref<IGxObject> Parent() = 0;
    // Reads the object and its children again from their source.
    virtual void Refresh() = 0;
};

}  // namespace tesl
