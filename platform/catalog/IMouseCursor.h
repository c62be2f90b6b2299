#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// The system cursors a MouseCursor can show.
enum SystemMouseCursor : Long {
    esriSystemMouseCursorDefault = 0,
    esriSystemMouseCursorHourglass = 2,
};

// Shows a cursor for as long as the object that set it lives.
struct TESL_API IMouseCursor : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"SetCursor", SlotKind::Method},
    };
    virtual void SetCursor(const Long& cursor) = 0;
};

}  // namespace tesl
