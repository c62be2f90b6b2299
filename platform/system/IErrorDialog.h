#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// The modeless window that collects unexpected program errors: each text goes after the
// texts appended before it.
struct TESL_API IErrorDialog : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"AppendErrorText", SlotKind::Method}, {"Visible", SlotKind::Get}, {"Visible", SlotKind::Put},
    };
    virtual void AppendErrorText(const Text& errorText) = 0;
    virtual Boolean Visible() = 0;
    virtual void put_Visible(const Boolean& value) = 0;
};

}  // namespace tesl
