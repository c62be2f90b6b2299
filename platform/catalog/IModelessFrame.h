#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/catalog/HostedWindow.h>

namespace tesl TESL_API {

// A top-level frame of the host application that holds one window and shows it without
// blocking the host.
struct TESL_API IModelessFrame : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Create", SlotKind::Method}, {"Caption", SlotKind::Get}, {"Caption", SlotKind::Put},
        {"Visible", SlotKind::Get},   {"Visible", SlotKind::Put},
    };
    // Makes the frame host the window.
    virtual void Create(const Ref<HostedWindow>& window) = 0;
    virtual Text Caption() = 0;
    virtual void put_Caption(const Text& value) = 0;
    virtual Boolean Visible() = 0;
    virtual void put_Visible(const Boolean& value) = 0;
};

}  // namespace tesl
