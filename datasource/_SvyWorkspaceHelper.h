#pragma once
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl {

// What the workspace factory tells a new workspace helper: its folder.
struct _SvyWorkspaceHelper : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"WorkspacePath", SlotKind::Put},
    };
    virtual void put_WorkspacePath(const Text& value) = 0;
};

}  // namespace tesl
