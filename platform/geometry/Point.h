/*
 * Wraps one Vertex as a shape of its own, with emptiness read from the coordinates instead of a
 * separate flag. Setting X and Y therefore fills the point, and writing NaN to either empties it
 * again.
 */
#pragma once
#include <cmath>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/geometry/GeometryBase.h>
#include <tessaline/platform/geometry/IPoint.h>
#include <tessaline/platform/geometry/RelationalShape.h>
#include <tessaline/platform/geometry/Vertex.h>

namespace tesl TESL_API {

// A point; a new one is empty, with every coordinate NaN.
class TESL_API Point final : public GeometryBase, public RelationalShape, public IPoint {
public:
    static Ref<Point> Create();

    tesl::GeometryType GeometryType() override { return GeometryPoint; }
    // Setting only X on a new point leaves it empty until Y follows; Z and M play no part.
    Boolean IsEmpty() override { return std::isnan(vertex_.x) || std::isnan(vertex_.y); }
    void SetEmpty() override { vertex_ = Vertex{}; }
    Ref<IEnvelope> Extent() override;

    Double X() override { return vertex_.x; }
    void put_X(const Double& value) override { vertex_.x = value; }
    Double Y() override { return vertex_.y; }
    void put_Y(const Double& value) override { vertex_.y = value; }
    // Returned whether or not the point is Z aware.
    Double Z() override { return vertex_.z; }
    void put_Z(const Double& value) override { vertex_.z = value; }
    Double M() override { return vertex_.m; }
    void put_M(const Double& value) override { vertex_.m = value; }
    // Leaves Z and M alone, so a point reused for another position still carries its earlier ones.
    void PutCoords(const Double& x, const Double& y) override;

    // A point at the vertex with the shape's spatial reference and awareness.
    static Ref<Point> At(const Vertex& vertex, const GeometryBase& shape);

protected:
    PlanarShape Planar() const override;

private:
    Vertex vertex_;
};

}  // namespace tesl
