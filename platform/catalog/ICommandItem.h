#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/system/IUID.h>

namespace tesl TESL_API {

// A command on an application's menus or toolbars.
struct TESL_API ICommandItem : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"ID", SlotKind::Get},
        {"Execute", SlotKind::Method},
    };
    // The command's class identifier and subtype.
    virtual Ref<IUID> ID() = 0;
    // Runs the command, as a click on it would.
    virtual void Execute() = 0;
};

}  // namespace tesl
