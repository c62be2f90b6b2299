/*
 * Binds the shared RecordCursor to an iterator of miscellaneous shots. Initialize passes the
 * iterator and coordinate system id to the base's Start, and DrawShape is the override that puts
 * one shot into the geometry it is given.
 */
#pragma once
#include <tessaline/core/model/IMiscShotPointIterator.h>
#include <tessaline/datasource/cursors/CursorContract.h>
#include <tessaline/datasource/cursors/_SvyMiscShotPointCursorHelper.h>

namespace tesl {

// One point record per miscellaneous shot (feature class MiscellaneousShotPoints).
class SvyMiscShotPointCursorHelper final : public RecordCursor<_SvyMiscShotPointCursorHelper, IMiscShotPointIterator> {
public:
    static Ref<SvyMiscShotPointCursorHelper> Create();
    SvyMiscShotPointCursorHelper();

    void Initialize(const Ref<IMiscShotPointIterator>& pMiscShotPoints, const Long& CSID) override {
        Start(pMiscShotPoints, CSID);
    }

protected:
    void DrawShape(IMiscShotPoint& shot, const Ref<IGeometry>& geometry) override;
};

}  // namespace tesl
