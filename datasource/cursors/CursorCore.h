#pragma once
#include <limits>
#include <utility>

#include <tessaline/core/errors/Guarded.h>
#include <tessaline/datasource/cursors/CursorClass.h>
#include <tessaline/datasource/cursors/CursorShapes.h>
#include <tessaline/datasource/cursors/FieldTable.h>
#include <tessaline/datasource/cursors/RowPlan.h>
#include <tessaline/platform/automation/Variant.h>
#include <tessaline/platform/geodatabase/IRowBuffer.h>
#include <tessaline/platform/geometry/IEnvelope.h>
#include <tessaline/platform/geometry/IGeometry.h>
#include <tessaline/platform/geometry/ISpatialReference.h>

namespace tesl {

// The end signal of every cursor.
inline constexpr const char* kNoNextRecord = "No next record";

// The state and the members that record cursors and point cursors share: the field map, the
// object id, the query envelope and the spatial reference; the setters of the field map, the
// envelope and the coordinate-system id; the row loop of QueryValues and the envelope filter.
class CursorCore {
protected:
    explicit CursorCore(const CursorClass& cursorClass) : class_(cursorClass) {}

    // Raises -200010 with the text, the class name as source.
    [[noreturn]] void Raise(const char* text) const;
    // The common handler of a member, top level, where the class reports.
    ProcedureSite Handler(const char* procedure) const;

    void SetCSID(Long csid);
    void SetFieldMap(const Variant& value);
    void SetQueryEnvelope(const Variant& value);
    // The spatial reference of a coordinate-system id, as Initialize and CSID take it.
    void TakeCoordinateSystem(Long csid);

    // The object id a value asks for, converted as the automation CLng does.
    static Long TargetOid(const Variant& value);
    // One more record counted; raises run-time error 6 past the largest object id.
    static void CountOn(Long& count);

    // The row loop of QueryValues: checks the field map against the row's fields, then puts
    // into the row, in field order, the table's value of each field the map wants that is
    // neither the object id nor the shape, unless the value is Empty. A name the table lacks is
    // left unwritten, or given to unknown(name) where the class reports it.
    template <class Current, class Unknown>
    void WriteRow(const Ref<IRowBuffer>& row, const FieldTable<Current>& table, const Current& current,
                  Unknown&& unknown) const;
    template <class Current>
    void WriteRow(const Ref<IRowBuffer>& row, const FieldTable<Current>& table, const Current& current) const {
        WriteRow(row, table, current, [](const Text&) {});
    }

    // The shape as a point, as the free AsPoint answers, remembered for the next row.
    Ref<IPoint> AsPoint(const Ref<IGeometry>& geometry) const { return pointShapes_.AsPoint(geometry); }

    // With a query envelope, moves on until the current record's shape meets it: draw(scratch)
    // fills the scratch shape with the current record, next() stands on the following record
    // (raising the end signal when there is none). The current record is tested first.
    template <class Draw, class Next>
    void SkipUnmet(Draw&& draw, Next&& next);

    const CursorClass& class_;
    Variant fieldMap_;
    Long oid_ = -1;
    Ref<IEnvelope> queryEnvelope_;
    Ref<ISpatialReference> spatialReference_;

private:
    // Made again for another field collection or field map.
    mutable RowPlan plan_;
    mutable PointShapes pointShapes_;

    Ref<IGeometry> NewScratch() const;
    bool Meets(const Ref<IGeometry>& scratch) const;
    void CheckFieldCount(Long fieldCount) const;
};

inline void CursorCore::CountOn(Long& count) {
    if (count == std::numeric_limits<Long>::max()) RaiseRuntimeError(Overflow);
    ++count;
}

template <class Current, class Unknown>
void CursorCore::WriteRow(const Ref<IRowBuffer>& row, const FieldTable<Current>& table, const Current& current,
                          Unknown&& unknown) const {
    Ref<IFields> fields = row->Fields();
    const Long count = fields->FieldCount();
    CheckFieldCount(count);
    if (!plan_.Serves(fields, count)) {
        plan_.Make(fields, count, fieldMap_.AsArray());
        for (RowPlan::Field& field : plan_.Fields()) field.slot = table.Find(field.name);
    }
    for (const RowPlan::Field& field : plan_.Fields()) {
        if (field.badMapElement) {
            fieldMap_.AsArray().Item(field.index).AsDouble();
            continue;
        }
        if (field.slot == RowPlan::kNoSlot) {
            unknown(field.name);
            continue;
        }
        Variant value = table.ValueAt(field.slot, current);
        if (!value.IsEmpty()) row->put_Value(field.index, std::move(value));
    }
}

template <class Draw, class Next>
void CursorCore::SkipUnmet(Draw&& draw, Next&& next) {
    if (!queryEnvelope_) return;
    Ref<IGeometry> scratch = NewScratch();
    for (;;) {
        draw(scratch);
        if (Meets(scratch)) return;
        CountOn(oid_);
        next();
    }
}

}  // namespace tesl
