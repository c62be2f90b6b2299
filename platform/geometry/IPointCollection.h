#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/geometry/IPoint.h>

namespace tesl TESL_API {

// The vertices of a polyline or ring, in order. Vertices are copied in and out: a point added
// or read is never shared with the collection.
struct TESL_API IPointCollection : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"PointCount", SlotKind::Get}, {"Point", SlotKind::Get},         {"FromPoint", SlotKind::Get},
        {"ToPoint", SlotKind::Get},    {"AddPoint", SlotKind::Method}, {"RemoveLastPoint", SlotKind::Method},
    };
    virtual Long PointCount() = 0;
    // A copy of the vertex at the 0-based index; raises run-time error 9 outside the vertices.
    virtual Ref<IPoint> Point(const Long& index) = 0;
    // Copies of the first and last vertex; an empty point when there is none.
    virtual Ref<IPoint> FromPoint() = 0;
    virtual Ref<IPoint> ToPoint() = 0;
    // Appends the point's X, Y, Z and M.
    virtual void AddPoint(const Ref<IPoint>& point) = 0;
    // Does nothing when there is no vertex.
    virtual void RemoveLastPoint() = 0;
};

}  // namespace tesl
