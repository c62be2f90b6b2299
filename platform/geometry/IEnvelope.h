#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/geometry/IGeometry.h>

namespace tesl TESL_API {

// An axis-aligned rectangle. It is empty while any of its four bounds is NaN.
struct TESL_API IEnvelope : virtual IGeometry {
    static constexpr Slot kSlots[] = {
        {"XMin", SlotKind::Get},    {"XMin", SlotKind::Put},  {"YMin", SlotKind::Get},   {"YMin", SlotKind::Put},
        {"XMax", SlotKind::Get},    {"XMax", SlotKind::Put},  {"YMax", SlotKind::Get},   {"YMax", SlotKind::Put},
        {"Width", SlotKind::Get},   {"Height", SlotKind::Get}, {"PutCoords", SlotKind::Method},
        {"Union", SlotKind::Method}, {"Project", SlotKind::Method},
    };
    virtual Double XMin() = 0;
    virtual void put_XMin(const Double& value) = 0;
    virtual Double YMin() = 0;
    virtual void put_YMin(const Double& value) = 0;
    virtual Double XMax() = 0;
    virtual void put_XMax(const Double& value) = 0;
    virtual Double YMax() = 0;
    virtual void put_YMax(const Double& value) = 0;
    virtual Double Width() = 0;
    virtual Double Height() = 0;
    virtual void PutCoords(const Double& xMin, const Double& yMin, const Double& xMax, const Double& yMax) = 0;
    // Grows to hold the other envelope too: an empty other adds nothing, and an empty envelope
    // takes the other's bounds. The spatial reference stays.
    virtual void Union(const Ref<IEnvelope>& other) = 0;
    // Projects the envelope in place into the given spatial reference, which it then has.
    // From no or an undefined spatial reference, into none or an undefined one, or between
    // equal ones, only the spatial reference changes. The envelope becomes empty where the
    // projection fails.
    virtual void Project(const Ref<ISpatialReference>& target) = 0;
};

}  // namespace tesl
