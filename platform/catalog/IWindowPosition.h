#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// The size of a frame, in the units its owner gives (twips here).
struct TESL_API IWindowPosition : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Width", SlotKind::Get},
        {"Width", SlotKind::Put},
        {"Height", SlotKind::Get},
        {"Height", SlotKind::Put},
    };
    virtual Long Width() = 0;
    virtual void put_Width(const Long& value) = 0;
    virtual Long Height() = 0;
    virtual void put_Height(const Long& value) = 0;
};

}  // namespace tesl
