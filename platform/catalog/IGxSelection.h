#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/catalog/IGxObject.h>

namespace tesl TESL_API {

// What is selected in a catalog application: its location, the object whose contents the
// views show.
struct TESL_API IGxSelection : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Location", SlotKind::Get},
        {"SetLocation", SlotKind::Method},
    };
    // No object until a location is set.
    virtual Ref<IGxObject> Location() = 0;
    // Makes the object the location and fires the selection-changed event, with the reason as
    // its initiator (no object for none). No object as location raises run-time error 91.
    virtual void SetLocation(const Ref<IGxObject>& location, const Ref<IObject>& reason) = 0;
};

}  // namespace tesl
