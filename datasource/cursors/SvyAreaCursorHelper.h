#pragma once
#include <tessaline/core/model/ISurveyAreaIterator.h>
#include <tessaline/datasource/cursors/CursorContract.h>
#include <tessaline/datasource/cursors/_SvyAreaCursorHelper.h>

namespace tesl {

// One polygon record per survey area (feature class Areas): the exterior ring, its holes and
// their islands, each ring's last vertex dropped when it lies within the tolerance of its
// first.
class SvyAreaCursorHelper final : public RecordCursor<_SvyAreaCursorHelper, ISurveyAreaIterator> {
public:
    static Ref<SvyAreaCursorHelper> Create();
    SvyAreaCursorHelper();

    // The tolerance is the survey's horizontal accuracy; UndefinedValue keeps every vertex.
    void Initialize(const Ref<ISurveyAreaIterator>& pAreas, const Long& CSID, const Double& tolerance) override {
        tolerance_ = tolerance;
        Start(pAreas, CSID);
    }

protected:
    void DrawShape(ISurveyArea& area, const Ref<IGeometry>& geometry) override;

private:
    Double tolerance_ = 0;
};

}  // namespace tesl
