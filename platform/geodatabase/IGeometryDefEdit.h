/*
 * Adds setters to the read-only geometry definition, so that one object can be built here and then
 * passed on as an IGeometryDef.
 */
#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/geodatabase/IGeometryDef.h>

namespace tesl TESL_API {

// The writable side of a geometry definition.
struct TESL_API IGeometryDefEdit : virtual IGeometryDef {
    // Covers the put side only, in the order of the methods below; the getters stay in the base
    // interface's table.
    static constexpr Slot kSlots[] = {
        {"GeometryType", SlotKind::Put},
        {"HasZ", SlotKind::Put},
        {"HasM", SlotKind::Put},
        {"SpatialReference", SlotKind::Put},
    };
    virtual void put_GeometryType(const tesl::GeometryType& value) = 0;
    virtual void put_HasZ(const Boolean& value) = 0;
    virtual void put_HasM(const Boolean& value) = 0;
    virtual void put_SpatialReference(const Ref<ISpatialReference>& value) = 0;
};

}  // namespace tesl
