#pragma once
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/geometry/GeometryBase.h>
#include <tessaline/platform/geometry/IPolygon.h>
#include <tessaline/platform/geometry/RelationalShape.h>
#include <tessaline/platform/geometry/Vertex.h>

namespace tesl TESL_API {

// An area bounded by rings in the order they were added; a new one has no ring. The rings are
// never reversed or reordered. Its relational tests group the rings by nesting (a ring inside
// an odd number of others is a hole); a ring too short to close, or lying on one line, has no
// area and counts only when no ring has one (a ring of one point only when no ring is a line).
class TESL_API Polygon final : public GeometryBase, public RelationalShape, public IPolygon {
public:
    static Ref<Polygon> Create();

    tesl::GeometryType GeometryType() override { return GeometryPolygon; }
    // Empty while no ring has a vertex.
    Boolean IsEmpty() override;
    void SetEmpty() override { rings_.clear(); }
    Ref<IEnvelope> Extent() override;

    Long RingCount() override { return static_cast<Long>(rings_.size()); }
    Ref<IRing> Ring(const Long& index) override;
    void AddRing(const Ref<IRing>& ring) override;
    void Close() override;

protected:
    PlanarShape Planar() const override;

private:
    std::vector<std::vector<Vertex>> rings_;
};

}  // namespace tesl
