#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// A coordinate system that shapes, envelopes and geometry definitions carry. An undefined one
// stands for "no known coordinate system": nothing is ever projected from or into it.
struct TESL_API ISpatialReference : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Name", SlotKind::Get},
        {"IsUndefined", SlotKind::Get},
        {"AuthorityName", SlotKind::Get},
        {"FactoryCode", SlotKind::Get},
    };
    // The coordinate system's own name; "Unknown" for an undefined one.
    virtual Text Name() = 0;
    virtual Boolean IsUndefined() = 0;
    // "EPSG" or "ESRI" when the code is known, else an empty text.
    virtual Text AuthorityName() = 0;
    // The authority's code, 0 when unknown.
    virtual Long FactoryCode() = 0;
};

}  // namespace tesl
