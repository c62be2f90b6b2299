#pragma once
#include <memory>
#include <vector>

#include <tessaline/core/geometry/RingEdgeIndex.h>
#include <tessaline/core/model/IAreaRing.h>
#include <tessaline/readers/entities/QJSurveyPoint.h>
#include <tessaline/readers/entities/QJSurveyPointIterator.h>

namespace tesl {

// One ring of an area: clones of its points in the order added and the rings nested
// directly inside it, the last one added being current. Every member but Contains runs under
// the common handler (top level, error dialog) and returns its empty result on a failure.
class QJAreaRing final : public IAreaRing {
public:
    static Ref<QJAreaRing> Create();

    // Walks the ring's own point list, so points added later show in it.
    Ref<ISurveyPointIterator> SurveyPoints() override;
    Ref<IAreaRingIterator> InternalRings() override;

    // Appends a clone of the point, whatever its values.
    void AddSurveyPoint(const Ref<QJSurveyPoint>& point);
    // Appends the ring and makes it current.
    void AddInteriorRing(const Ref<QJAreaRing>& ring);
    // No object, after reporting the index error, when there is no current interior ring.
    Ref<QJAreaRing> GetCurrentInteriorRing();
    // Removes the current interior ring; the one added before it becomes current again.
    void RemoveCurrentInteriorRing();
    // Whether GetCurrentInteriorRing has a ring to give.
    Boolean HasCurrentInteriorRing() const { return current_ > 0; }
    // Whether the point lies inside the polygon of the ring's points as they stand now, as
    // GeometryValidator's IsPointInPolygon answers it; its errors reach the caller. The ring
    // keeps an index of its edges for this, brought up to date with the points added since
    // the last question.
    Boolean Contains(Double x, Double y);

private:
    std::size_t CurrentOffset() const;

    std::shared_ptr<QJSurveyPointIterator::List> points_ = std::make_shared<QJSurveyPointIterator::List>();
    std::vector<Ref<QJAreaRing>> interiorRings_;
    RingEdgeIndex edges_;
    // 1-based position of the current interior ring; 0 when there is none.
    Long current_ = 0;
};

}  // namespace tesl
