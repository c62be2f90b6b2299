#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/catalog/IGxCatalog.h>
#include <tessaline/platform/catalog/IGxSelection.h>
#include <tessaline/platform/catalog/IGxView.h>
#include <tessaline/platform/system/IUID.h>

namespace tesl TESL_API {

// The catalog application: its tree, its current view and its selection.
struct TESL_API IGxApplication : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Catalog", SlotKind::Get},     {"View", SlotKind::Get},      {"ViewClassID", SlotKind::Get},
        {"ViewClassID", SlotKind::Put}, {"Selection", SlotKind::Get},
    };
    virtual Ref<IGxCatalog> Catalog() = 0;
    // The current view; no object before one is chosen.
    virtual Ref<IGxView> View() = 0;
    // The class identifier of the current view; no object before one is chosen.
    virtual Ref<IUID> ViewClassID() = 0;
    // Makes the view with this class identifier the current one.
    virtual void put_ViewClassID(const Ref<IUID>& value) = 0;
    virtual Ref<IGxSelection> Selection() = 0;
};

}  // namespace tesl
