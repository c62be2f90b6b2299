#pragma once
#include <tessaline/datasource/cursors/CursorCore.h>
#include <tessaline/datasource/cursors/FieldTable.h>
#include <tessaline/datasource/cursors/RefTarget.h>
#include <tessaline/platform/geodatabase/IPlugInCursorHelper.h>

namespace tesl {

// A record cursor: one record per object of the class's model iterator, its object id the
// object's 0-based position in the iterator. Interface is the class's dispatch interface,
// whose setters this implements; the class implements Initialize (calling Start) and
// DrawShape.
template <class Interface, class Iterator>
class RecordCursor : public Interface, public IPlugInCursorHelper, protected CursorCore {
public:
    using Record = RefTarget<decltype(std::declval<Iterator&>().GetNext())>;

    void put_CSID(const Long& CSID) override { SetCSID(CSID); }
    void put_FieldMap(const Variant& value) override { SetFieldMap(value); }
    void put_OID(const Variant& value) override {
        guarded(Handler(class_.oidProcedure), [&] { MoveTo(TargetOid(value)); });
    }
    void putref_QueryEnvelope(const Variant& value) override { SetQueryEnvelope(value); }

    // No handler: the end signal and every other error reach the caller.
    void NextRecord() final {
        CountOn(oid_);
        if (!items_ && class_.noIteratorText) Raise(class_.noIteratorText);
        StepOn();
        SkipUnmet([&](const Ref<IGeometry>& scratch) { QueryShape(scratch); }, [&] { StepOn(); });
    }

    Boolean IsFinished() final {
        return guarded(Handler("IPlugInCursorHelper_IsFinished"), false, [&] { return !current_; });
    }

    Long QueryValues(const Ref<IRowBuffer>& row) final {
        return guarded(Handler("IPlugInCursorHelper_QueryValues"), Long{0}, [&] {
            if (!current_) return Long{-1};
            WriteRow(row, fields_, current_);
            return oid_;
        });
    }

    void QueryShape(const Ref<IGeometry>& geometry) final {
        guarded(Handler("IPlugInCursorHelper_QueryShape"), [&] {
            geometry->SetEmpty();
            if (current_) DrawShape(*current_, geometry);
        });
    }

protected:
    RecordCursor(const CursorClass& cursorClass, const FieldTable<Ref<Record>>& fields)
        : CursorCore(cursorClass), fields_(fields) {}

    // Initialize's body: stands on the iterator's first object (none when it is empty).
    void Start(const Ref<Iterator>& items, Long csid) {
        guarded(Handler("Initialize"), [&] {
            items_ = items;
            items_->Initialize();
            current_ = items_->GetNext();
            oid_ = 0;
            TakeCoordinateSystem(csid);
        });
    }

    // Fills the emptied geometry with the record's shape, setting the awareness it shows.
    virtual void DrawShape(Record& record, const Ref<IGeometry>& geometry) = 0;

private:
    void StepOn() {
        current_ = items_->GetNext();
        if (!current_) Raise(kNoNextRecord);
    }

    // Walks to the record with the target object id, from the first record when the target
    // lies behind. Object id -1 stands before the first record.
    void MoveTo(Long target) {
        if (!items_) Raise(class_.notInitializedText);
        if (target == oid_) return;
        Long at = oid_;
        if (oid_ > target) {
            items_->Initialize();
            at = -1;
        }
        while (at != target) {
            current_ = items_->GetNext();
            if (!current_) Raise(kNoNextRecord);
            CountOn(at);
        }
        oid_ = target;
    }

    const FieldTable<Ref<Record>>& fields_;
    Ref<Iterator> items_;
    Ref<Record> current_;
};

}  // namespace tesl
