#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/geometry/IPolyline.h>
#include <tessaline/platform/geometry/PathBase.h>
#include <tessaline/platform/geometry/RelationalShape.h>

namespace tesl TESL_API {

// A line through its vertices; a new one is empty. Its relational tests take it as the point
// it is when all its vertices coincide.
class TESL_API Polyline final : public PathBase, public RelationalShape, public IPolyline {
public:
    static Ref<Polyline> Create();

    tesl::GeometryType GeometryType() override { return GeometryPolyline; }

protected:
    PlanarShape Planar() const override;
};

}  // namespace tesl
