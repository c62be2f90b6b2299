/*
 * Binds the shared RecordCursor to an iterator of profile centerlines. Initialize passes the
 * iterator and coordinate system id to the base's Start, and DrawShape fills the geometry for one
 * profile, with the same geometry type for every record.
 */
#pragma once
#include <tessaline/core/model/IProfileCenterlineIterator.h>
#include <tessaline/datasource/cursors/CursorContract.h>
#include <tessaline/datasource/cursors/_SvyProfileCursorHelper.h>

namespace tesl {

// One polyline record per profile centerline (feature class Profiles).
class SvyProfileCursorHelper final : public RecordCursor<_SvyProfileCursorHelper, IProfileCenterlineIterator> {
public:
    static Ref<SvyProfileCursorHelper> Create();
    SvyProfileCursorHelper();

    void Initialize(const Ref<IProfileCenterlineIterator>& pProfileCenterlines, const Long& CSID) override {
        Start(pProfileCenterlines, CSID);
    }

protected:
    void DrawShape(IProfileCenterline& profile, const Ref<IGeometry>& geometry) override;
};

}  // namespace tesl
