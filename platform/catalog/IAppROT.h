#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/catalog/IApplication.h>

namespace tesl TESL_API {

// The table of the host's running applications.
struct TESL_API IAppROT : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Count", SlotKind::Get},
        {"Item", SlotKind::Get},
    };
    virtual Long Count() = 0;
    // Counted from 0 in the order the applications started; any other index raises run-time
    // error 9.
    virtual Ref<IApplication> Item(Long index) = 0;
};

}  // namespace tesl
