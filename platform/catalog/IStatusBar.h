#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// The status bar at the foot of an application's window; pane 0 shows messages.
struct TESL_API IStatusBar : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Message", SlotKind::Get},
        {"Message", SlotKind::Put},
    };
    // The text of a pane; empty until set. A negative pane raises run-time error 5.
    virtual Text Message(Long pane) = 0;
    virtual void put_Message(Long pane, const Text& value) = 0;
};

}  // namespace tesl
