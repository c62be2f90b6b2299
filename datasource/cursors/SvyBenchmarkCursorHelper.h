#pragma once
#include <tessaline/core/model/IVerticalControlIterator.h>
#include <tessaline/datasource/cursors/CursorContract.h>
#include <tessaline/datasource/cursors/_SvyBenchmarkCursorHelper.h>

namespace tesl {

// One point record per benchmark, a vertical control (feature class Benchmarks), placed at its
// own easting and northing.
class SvyBenchmarkCursorHelper final : public RecordCursor<_SvyBenchmarkCursorHelper, IVerticalControlIterator> {
public:
    static Ref<SvyBenchmarkCursorHelper> Create();
    SvyBenchmarkCursorHelper();

    void Initialize(const Ref<IVerticalControlIterator>& pBenchmarks, const Long& CSID) override {
        Start(pBenchmarks, CSID);
    }

protected:
    void DrawShape(IVerticalControl& benchmark, const Ref<IGeometry>& geometry) override;
};

}  // namespace tesl
