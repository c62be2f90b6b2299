#pragma once
#include <tessaline/core/model/IAreaRingIterator.h>
#include <tessaline/core/model/ISurveyAreaIterator.h>
#include <tessaline/datasource/cursors/CursorContract.h>
#include <tessaline/datasource/cursors/_SvyAreaPointCursorHelper.h>

namespace tesl {

// One point record per vertex of every ring of every area (feature class AreaPoints), rings in
// the order of the area cursor's polygon.
class SvyAreaPointCursorHelper final : public PointCursor<_SvyAreaPointCursorHelper, ISurveyAreaIterator> {
public:
    static Ref<SvyAreaPointCursorHelper> Create();
    SvyAreaPointCursorHelper();

    void Initialize(const Ref<ISurveyAreaIterator>& pAreas, const Long& CSID) override { Start(pAreas, CSID); }

protected:
    // Gathers the area's rings into a ring iterator of the cursor's own and answers the first
    // ring's points.
    Ref<ISurveyPointIterator> FirstPoints(ISurveyArea& area) override;
    // The next ring's points; nothing when the area has no ring left.
    Ref<ISurveyPointIterator> NextPoints() override;
    void DrawShape(ISurveyPoint& point, const Ref<IGeometry>& geometry) override;

private:
    Ref<IAreaRingIterator> rings_;
};

}  // namespace tesl
