#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/catalog/IDocument.h>
#include <tessaline/platform/catalog/IStatusBar.h>

namespace tesl TESL_API {

// A running desktop application of the GIS host: the catalog or the map.
struct TESL_API IApplication : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Document", SlotKind::Get},
        {"StatusBar", SlotKind::Get},
    };
    virtual Ref<IDocument> Document() = 0;
    virtual Ref<IStatusBar> StatusBar() = 0;
};

}  // namespace tesl
