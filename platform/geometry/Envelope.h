#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/geometry/GeometryBase.h>
#include <tessaline/platform/geometry/IEnvelope.h>
#include <tessaline/platform/geometry/RelationalShape.h>
#include <tessaline/platform/geometry/Vertex.h>

namespace tesl TESL_API {

// An axis-aligned rectangle; a new one is empty. Its relational tests take it as the area it
// covers, or as the line or point it is when its width or height is 0.
class TESL_API Envelope final : public GeometryBase, public RelationalShape, public IEnvelope {
public:
    static Ref<Envelope> Create();

    tesl::GeometryType GeometryType() override { return GeometryEnvelope; }
    Boolean IsEmpty() override;
    void SetEmpty() override;
    Ref<IEnvelope> Extent() override;

    Double XMin() override { return xMin_; }
    void put_XMin(const Double& value) override { xMin_ = value; }
    Double YMin() override { return yMin_; }
    void put_YMin(const Double& value) override { yMin_ = value; }
    Double XMax() override { return xMax_; }
    void put_XMax(const Double& value) override { xMax_ = value; }
    Double YMax() override { return yMax_; }
    void put_YMax(const Double& value) override { yMax_ = value; }
    Double Width() override { return xMax_ - xMin_; }
    Double Height() override { return yMax_ - yMin_; }
    void PutCoords(const Double& xMin, const Double& yMin, const Double& xMax, const Double& yMax) override;
    void Union(const Ref<IEnvelope>& other) override;
    void Project(const Ref<ISpatialReference>& target) override;

    // Grows to hold the vertex's X and Y; a vertex without a finite X and Y adds nothing.
    void Include(const Vertex& vertex);

protected:
    PlanarShape Planar() const override;

private:
    bool HasBounds() const;

    Double xMin_ = kUnsetCoordinate;
    Double yMin_ = kUnsetCoordinate;
    Double xMax_ = kUnsetCoordinate;
    Double yMax_ = kUnsetCoordinate;
};

}  // namespace tesl
