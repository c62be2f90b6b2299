/*
 * Turns four relational calls into one question to SpatialTestHolds, with this shape as the first
 * operand and the argument as the second, so Within and Contains differ only in the test passed.
 */
#include <tessaline/platform/geometry/RelationalShape.h>

namespace tesl {

Boolean RelationalShape::Within(const Ref<IGeometry>& other) { return Holds(SpatialTest::Within, other); }
Boolean RelationalShape::Contains(const Ref<IGeometry>& other) { return Holds(SpatialTest::Contains, other); }
Boolean RelationalShape::Crosses(const Ref<IGeometry>& other) { return Holds(SpatialTest::Crosses, other); }
Boolean RelationalShape::Overlaps(const Ref<IGeometry>& other) { return Holds(SpatialTest::Overlaps, other); }

Boolean RelationalShape::Holds(SpatialTest test, const Ref<IGeometry>& other) const noexcept {
    try {
        const auto* shape = dynamic_cast<const RelationalShape*>(other.shared().get());
        if (!shape) return false;
        return SpatialTestHolds(test, Planar(), shape->Planar());
    } catch (...) {
        // Planar allocates and can throw; an exception leaving a noexcept method would end the
        // process.
        return false;
    }
}

}  // namespace tesl
