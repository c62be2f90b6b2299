/*
 * Keeps a rectangle as four numbers, where a single NaN makes the whole envelope empty. Union and
 * Include test for that first, so an empty envelope takes over the first bounds it meets instead
 * of comparing numbers with NaN. Project replaces the spatial reference and, where both systems
 * are defined, the bounds. Planar hands the corners to the relational tests.
 */
#include <tessaline/platform/geometry/Envelope.h>

#include <algorithm>
#include <cmath>

#include <tessaline/platform/geometry/ProjCrs.h>
#include <tessaline/platform/geometry/SpatialReference.h>

namespace tesl {

Ref<Envelope> Envelope::Create() { return MakeRef<tesl::Envelope>(); }

Boolean Envelope::IsEmpty() { return !HasBounds(); }

bool Envelope::HasBounds() const {
    return !std::isnan(xMin_) && !std::isnan(yMin_) && !std::isnan(xMax_) && !std::isnan(yMax_);
}

void Envelope::SetEmpty() { xMin_ = yMin_ = xMax_ = yMax_ = kUnsetCoordinate; }

// Copying the whole object brings the spatial reference and the awareness along with the bounds.
Ref<IEnvelope> Envelope::Extent() { return Ref<IEnvelope>(std::make_shared<tesl::Envelope>(*this)); }

void Envelope::PutCoords(const Double& xMin, const Double& yMin, const Double& xMax, const Double& yMax) {
    xMin_ = xMin;
    yMin_ = yMin;
    xMax_ = xMax;
    yMax_ = yMax;
}

void Envelope::Union(const Ref<IEnvelope>& other) {
    if (other->IsEmpty()) return;
    if (!HasBounds()) {
        PutCoords(other->XMin(), other->YMin(), other->XMax(), other->YMax());
        return;
    }
    PutCoords(std::min(xMin_, other->XMin()), std::min(yMin_, other->YMin()), std::max(xMax_, other->XMax()),
              std::max(yMax_, other->YMax()));
}

void Envelope::Project(const Ref<ISpatialReference>& target) {
    // Read before the next line overwrites it; from there on, the early return leaves the old
    // coordinates under the new reference.
    const Ref<ISpatialReference> source = SpatialReference();
    put_SpatialReference(target);
    // Only our own coordinate systems carry what PROJ needs; any other counts as undefined.
    const auto* from = dynamic_cast<const tesl::SpatialReference*>(source.shared().get());
    const auto* to = dynamic_cast<const tesl::SpatialReference*>(target.shared().get());
    if (!HasBounds() || !from || !to || from->Definition().empty() || to->Definition().empty() || from == to) return;
    // The setters take bounds in any order, so they are sorted here: xMin 10 and xMax 4 go in as 4
    // and 10.
    const std::optional<PlanarBounds> projected =
        ProjectBounds(from->Definition(), to->Definition(),
                      {std::min(xMin_, xMax_), std::min(yMin_, yMax_), std::max(xMin_, xMax_), std::max(yMin_, yMax_)});
    if (!projected) {
        SetEmpty();
        return;
    }
    PutCoords(projected->xMin, projected->yMin, projected->xMax, projected->yMax);
}

void Envelope::Include(const Vertex& vertex) {
    if (!vertex.HasPlanarPosition()) return;
    if (!HasBounds()) {
        PutCoords(vertex.x, vertex.y, vertex.x, vertex.y);
        return;
    }
    PutCoords(std::min(xMin_, vertex.x), std::min(yMin_, vertex.y), std::max(xMax_, vertex.x),
              std::max(yMax_, vertex.y));
}

PlanarShape Envelope::Planar() const {
    PlanarShape shape{PlanarShape::Kind::Area, {}};
    if (!HasBounds()) return shape;
    // The ring is left open, four corners without a repeated first. With zero width, say x 0 and y
    // 0 to 5, the corners are (0,0), (0,0), (0,5), (0,5), which FormOf calls a line.
    shape.parts.push_back({{xMin_, yMin_}, {xMax_, yMin_}, {xMax_, yMax_}, {xMin_, yMax_}});
    return shape;
}

}  // namespace tesl
