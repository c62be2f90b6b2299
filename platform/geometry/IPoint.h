#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/geometry/IGeometry.h>

namespace tesl TESL_API {

// A point. It is empty while X or Y is NaN; Z and M are NaN until set.
struct TESL_API IPoint : virtual IGeometry {
    static constexpr Slot kSlots[] = {
        {"X", SlotKind::Get}, {"X", SlotKind::Put}, {"Y", SlotKind::Get}, {"Y", SlotKind::Put},
        {"Z", SlotKind::Get}, {"Z", SlotKind::Put}, {"M", SlotKind::Get}, {"M", SlotKind::Put},
        {"PutCoords", SlotKind::Method},
    };
    virtual Double X() = 0;
    virtual void put_X(const Double& value) = 0;
    virtual Double Y() = 0;
    virtual void put_Y(const Double& value) = 0;
    virtual Double Z() = 0;
    virtual void put_Z(const Double& value) = 0;
    virtual Double M() = 0;
    virtual void put_M(const Double& value) = 0;
    virtual void PutCoords(const Double& x, const Double& y) = 0;
};

}  // namespace tesl
