#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/catalog/IGxCatalog.h>
#include <tessaline/platform/catalog/IGxObject.h>
#include <tessaline/platform/system/IUID.h>

namespace tesl TESL_API {

struct IGxApplication;

// A view tab of a catalog application. The application activates one view at a time, the
// one chosen through its ViewClassID, and deactivates it when another is chosen.
struct TESL_API IGxView : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Name", SlotKind::Get},
        {"ClassID", SlotKind::Get},
        {"hWnd", SlotKind::Get},
        {"DefaultToolbarCLSID", SlotKind::Get},
        {"SupportsTools", SlotKind::Get},
        {"Applies", SlotKind::Method},
        {"Activate", SlotKind::Method},
        {"Deactivate", SlotKind::Method},
        {"Refresh", SlotKind::Method},
        {"SystemSettingChanged", SlotKind::Method},
    };
    // The caption of the tab.
    virtual Text Name() = 0;
    // The identifier that chooses this view.
    virtual Ref<IUID> ClassID() = 0;
    // The window the application embeds.
    virtual Long hWnd() = 0;
    // The toolbar shown with the view; no object for none.
    virtual Ref<IUID> DefaultToolbarCLSID() = 0;
    virtual Boolean SupportsTools() = 0;
    // Whether the view can show the object (the selection's location).
    virtual Boolean Applies(const Ref<IGxObject>& selection) = 0;
    virtual void Activate(const Ref<IGxApplication>& application, const Ref<IGxCatalog>& catalog) = 0;
    virtual void Deactivate() = 0;
    virtual void Refresh() = 0;
    virtual void SystemSettingChanged(Long flag, const Text& section) = 0;
};

}  // namespace tesl
