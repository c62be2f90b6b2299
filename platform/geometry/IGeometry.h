#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>
#include <tessaline/platform/geometry/GeometryType.h>
#include <tessaline/platform/geometry/ISpatialReference.h>

namespace tesl TESL_API {

struct IEnvelope;

// What every shape offers: its type, emptiness, extent, spatial reference and whether its
// vertices carry Z and M. Awareness decides only what a shape shows; vertices always keep
// their Z and M, which are NaN until set.
struct TESL_API IGeometry : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"GeometryType", SlotKind::Get},
        {"IsEmpty", SlotKind::Get},
        {"SetEmpty", SlotKind::Method},
        {"Extent", SlotKind::Get},
        {"SpatialReference", SlotKind::Get},
        {"SpatialReference", SlotKind::Put},
        {"ZAware", SlotKind::Get},
        {"ZAware", SlotKind::Put},
        {"MAware", SlotKind::Get},
        {"MAware", SlotKind::Put},
    };
    virtual tesl::GeometryType GeometryType() = 0;
    virtual Boolean IsEmpty() = 0;
    // Drops every coordinate; the spatial reference and the awareness stay.
    virtual void SetEmpty() = 0;
    // The shape's envelope: a new envelope around its X and Y, with its spatial reference;
    // empty for an empty shape.
    virtual Ref<IEnvelope> Extent() = 0;
    virtual Ref<ISpatialReference> SpatialReference() = 0;
    virtual void put_SpatialReference(const Ref<ISpatialReference>& value) = 0;
    virtual Boolean ZAware() = 0;
    virtual void put_ZAware(const Boolean& value) = 0;
    virtual Boolean MAware() = 0;
    virtual void put_MAware(const Boolean& value) = 0;
};

}  // namespace tesl
