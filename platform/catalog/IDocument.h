#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/catalog/ICommandBars.h>

namespace tesl TESL_API {

// The document an application has open.
struct TESL_API IDocument : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"CommandBars", SlotKind::Get},
    };
    virtual Ref<ICommandBars> CommandBars() = 0;
};

}  // namespace tesl
