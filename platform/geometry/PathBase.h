/*
 * Holds the one vertex list behind polylines and rings, offered both as point objects through the
 * interface and as plain vertices for the geometry code itself.
 */
#pragma once
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/geometry/GeometryBase.h>
#include <tessaline/platform/geometry/IPointCollection.h>
#include <tessaline/platform/geometry/Vertex.h>

namespace tesl TESL_API {

// The vertices of a polyline or a ring.
class TESL_API PathBase : public GeometryBase, public virtual IPointCollection {
public:
    // Counts vertices, not coordinates: a path with one vertex whose X is NaN is not empty.
    Boolean IsEmpty() override { return vertices_.empty(); }
    void SetEmpty() override { vertices_.clear(); }
    Ref<IEnvelope> Extent() override;

    Long PointCount() override { return static_cast<Long>(vertices_.size()); }
    Ref<IPoint> Point(const Long& index) override;
    Ref<IPoint> FromPoint() override;
    Ref<IPoint> ToPoint() override;
    void AddPoint(const Ref<IPoint>& point) override;
    void RemoveLastPoint() override;

    // Refers to the live list: adding a vertex can invalidate references and iterators into it.
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    void AddVertex(const Vertex& vertex) { vertices_.push_back(vertex); }

private:
    std::vector<Vertex> vertices_;
};

}  // namespace tesl
