#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// A workspace of the host, as a dataset copy is given its target: only its folder is used.
struct TESL_API IWorkspace : virtual IObject {
    static constexpr Slot kSlots[] = {{"PathName", SlotKind::Get}};
    virtual Text PathName() = 0;
};

}  // namespace tesl
