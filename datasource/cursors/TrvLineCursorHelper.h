#pragma once
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/datasource/cursors/CursorContract.h>
#include <tessaline/datasource/cursors/_TrvLineCursorHelper.h>

namespace tesl {

// The whole traverse as one polyline record, its vertices stationed (feature class
// Traverses). A traverse without points has no record. The record is never filtered by the
// query envelope, and its object id is 0 whatever id is asked for.
class TrvLineCursorHelper final : public _TrvLineCursorHelper, public IPlugInCursorHelper, protected CursorCore {
public:
    static Ref<TrvLineCursorHelper> Create();
    TrvLineCursorHelper();

    void Initialize(const Ref<ITraverse>& pTraverse, const Long& CSID) override;
    void put_FieldMap(const Variant& value) override { SetFieldMap(value); }
    void put_OID(const Variant&) override { oid_ = 0; }
    void putref_QueryEnvelope(const Variant& value) override { SetQueryEnvelope(value); }

    // No handler: the end signal reaches the caller.
    void NextRecord() override;
    Boolean IsFinished() override;
    Long QueryValues(const Ref<IRowBuffer>& row) override;
    void QueryShape(const Ref<IGeometry>& geometry) override;

private:
    bool HasRecord() const { return traverse_ && recordCount_ != 0; }

    Ref<ITraverse> traverse_;
    // 1 when the traverse has a point, else 0.
    Long recordCount_ = 0;
};

}  // namespace tesl
