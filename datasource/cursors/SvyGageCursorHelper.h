#pragma once
#include <tessaline/core/model/IGageIterator.h>
#include <tessaline/datasource/cursors/CursorContract.h>
#include <tessaline/datasource/cursors/_SvyGageCursorHelper.h>

namespace tesl {

// One point record per gage reading (feature class Gages), placed at its own easting and northing.
class SvyGageCursorHelper final : public RecordCursor<_SvyGageCursorHelper, IGageIterator> {
public:
    static Ref<SvyGageCursorHelper> Create();
    SvyGageCursorHelper();

    void Initialize(const Ref<IGageIterator>& pGages, const Long& CSID) override { Start(pGages, CSID); }

protected:
    void DrawShape(IGage& gage, const Ref<IGeometry>& geometry) override;
};

}  // namespace tesl
