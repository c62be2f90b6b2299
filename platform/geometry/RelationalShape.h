#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/geometry/IRelationalOperator.h>
#include <tessaline/platform/geometry/PlanarShape.h>
#include <tessaline/platform/geometry/SpatialTest.h>

namespace tesl TESL_API {

// The relational tests of our own shapes, answered from each side's planar form.
class TESL_API RelationalShape : public IRelationalOperator {
public:
    Boolean Within(const Ref<IGeometry>& other) override;
    Boolean Contains(const Ref<IGeometry>& other) override;
    Boolean Crosses(const Ref<IGeometry>& other) override;
    Boolean Overlaps(const Ref<IGeometry>& other) override;

protected:
    virtual PlanarShape Planar() const = 0;

private:
    // Only our own shapes can be tested against each other; any other object answers false.
    Boolean Holds(SpatialTest test, const Ref<IGeometry>& other) const noexcept;
};

}  // namespace tesl
