#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/geometry/GeometryType.h>
#include <tessaline/platform/geometry/ISpatialReference.h>

namespace tesl TESL_API {

// What the shapes of a geometry field are: their type, whether they carry Z and M, and their
// spatial reference.
struct TESL_API IGeometryDef : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"GeometryType", SlotKind::Get},
        {"HasZ", SlotKind::Get},
        {"HasM", SlotKind::Get},
        {"SpatialReference", SlotKind::Get},
    };
    virtual tesl::GeometryType GeometryType() = 0;
    virtual Boolean HasZ() = 0;
    virtual Boolean HasM() = 0;
    virtual Ref<ISpatialReference> SpatialReference() = 0;
};

}  // namespace tesl
