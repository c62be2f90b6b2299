#pragma once
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/datasource/cursors/CursorContract.h>
#include <tessaline/datasource/cursors/_TrvPointCursorHelper.h>

namespace tesl {

// One point record per traverse point, in the traverse's order (feature class
// TraversePoints); its object id the point's 0-based position.
class TrvPointCursorHelper final : public _TrvPointCursorHelper, public IPlugInCursorHelper, protected CursorCore {
public:
    static Ref<TrvPointCursorHelper> Create();
    TrvPointCursorHelper();

    void Initialize(const Ref<ITraverse>& pTraverse, const Long& CSID) override;
    void put_FieldMap(const Variant& value) override { SetFieldMap(value); }
    void put_OID(const Variant& value) override;
    void putref_QueryEnvelope(const Variant& value) override { SetQueryEnvelope(value); }

    // No handler: the end signal, and error 91 of a cursor never initialised, reach the caller.
    void NextRecord() override;
    Boolean IsFinished() override { return !current_; }
    Long QueryValues(const Ref<IRowBuffer>& row) override;
    void QueryShape(const Ref<IGeometry>& geometry) override;

private:
    void Restart();
    void StepOn();
    void MoveTo(Long target);

    Ref<ITraverse> traverse_;
    Ref<ITraversePointIterator> points_;
    Ref<ITraversePoint> current_;
};

}  // namespace tesl
