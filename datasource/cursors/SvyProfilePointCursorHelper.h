/*
 * Binds the shared PointCursor to profile centerlines, which makes it a cursor over two levels:
 * profiles outside, their points inside. Initialize starts it with the profile iterator and
 * coordinate system id, FirstPoints opens the inner level for one profile, and DrawShape draws one
 * point.
 */
#pragma once
#include <tessaline/core/model/IProfileCenterlineIterator.h>
#include <tessaline/datasource/cursors/CursorContract.h>
#include <tessaline/datasource/cursors/_SvyProfilePointCursorHelper.h>

namespace tesl {

// One point record per point of every profile centerline (feature class ProfilePoints).
class SvyProfilePointCursorHelper final : public PointCursor<_SvyProfilePointCursorHelper, IProfileCenterlineIterator> {
public:
    static Ref<SvyProfilePointCursorHelper> Create();
    SvyProfilePointCursorHelper();

    void Initialize(const Ref<IProfileCenterlineIterator>& pProfileCenterlines, const Long& CSID) override {
        Start(pProfileCenterlines, CSID);
    }

protected:
    Ref<ISurveyPointIterator> FirstPoints(IProfileCenterline& profile) override { return profile.Points(); }
    void DrawShape(ISurveyPoint& point, const Ref<IGeometry>& geometry) override;
};

}  // namespace tesl
