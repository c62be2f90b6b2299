/*
 * Supplies the cursor core's setters and the helpers behind its row loop and envelope filter. The
 * coordinate system has to be taken before the query envelope, because the envelope is projected
 * into spatialReference_ when it is set and is not projected again afterwards. SkipUnmet then has
 * NewScratch make one shape in that reference, redraws it record by record and stops when Meets
 * accepts it.
 */
#include <tessaline/datasource/cursors/CursorCore.h>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/datasource/SurveyCoordinateSystem.h>
#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/geometry/IRelationalOperator.h>
#include <tessaline/platform/geometry/Point.h>
#include <tessaline/platform/geometry/Polygon.h>
#include <tessaline/platform/geometry/Polyline.h>

namespace tesl {

void CursorCore::Raise(const char* text) const { throw ComError(kErrOperationFailed, class_.name, text); }

ProcedureSite CursorCore::Handler(const char* procedure) const {
    return {procedure, class_.name, TopLevel, class_.display};
}

void CursorCore::TakeCoordinateSystem(Long csid) { spatialReference_ = GetCoordinateSystem(csid); }

void CursorCore::SetCSID(Long csid) {
    // Without a procedure name there is no handler, so a failed lookup goes straight to the
    // caller.
    if (!class_.csidProcedure) {
        TakeCoordinateSystem(csid);
        return;
    }
    guarded(Handler(class_.csidProcedure), [&] { TakeCoordinateSystem(csid); });
}

void CursorCore::SetFieldMap(const Variant& value) {
    guarded(Handler(class_.fieldMapProcedure), [&] {
        fieldMap_ = value;
        // The plan's slots and indexes come from the previous map, and Serves is not shown the
        // map, so a kept plan could go on serving the old one.
        plan_.Drop();
        if (value.Type() != vbArray + vbLong) Raise("Unexepected situation: FieldMap received not an array of longs");
        if (value.AsArray().LBound() != 0) Raise("Unexepected situation: FieldMap array not based on zero");
    });
}

// The envelope is copied before it is projected, so neither the caller's envelope nor an
// extent it came from ever changes.
void CursorCore::SetQueryEnvelope(const Variant& value) {
    guarded(Handler(class_.envelopeProcedure), [&] {
        // Cleared first, so a value of the wrong type leaves the cursor unfiltered instead of
        // filtering by the previous envelope.
        queryEnvelope_.reset();
        const Ref<IObject>& given = value.AsObject();
        Ref<IEnvelope> envelope = query<IEnvelope>(given);
        if (given && !envelope) RaiseRuntimeError(TypeMismatch);
        queryEnvelope_ = envelope->Extent();
        queryEnvelope_->Project(spatialReference_);
    });
}

Long CursorCore::TargetOid(const Variant& value) {
    if (value.Type() == vbDouble) return ToLong(value.AsDouble());
    return value.AsLong();
}

void CursorCore::CheckFieldCount(Long fieldCount) const {
    const VariantArray& map = fieldMap_.AsArray();
    // Both bounds are inclusive: 0 to 4 is five elements. A longer map is refused just as a
    // shorter one is.
    if (map.UBound() - map.LBound() + 1 != fieldCount) {
        Raise("Number of elements in Fieldmap does not match number of fields");
    }
}

Ref<IGeometry> CursorCore::NewScratch() const {
    Ref<IGeometry> scratch;
    switch (class_.scratch) {
        case ScratchShape::Point:
            scratch = Point::Create();
            break;
        case ScratchShape::Polyline:
            scratch = Polyline::Create();
            break;
        case ScratchShape::Polygon:
            scratch = Polygon::Create();
            break;
    }
    scratch->put_SpatialReference(spatialReference_);
    return scratch;
}

bool CursorCore::Meets(const Ref<IGeometry>& scratch) const {
    Ref<IRelationalOperator> shape = query<IRelationalOperator>(scratch);
    const Ref<IGeometry> envelope = queryEnvelope_;
    const unsigned tests = class_.envelopeTests;
    // Each bit of tests enables one relation, and one that holds is enough. The shape is the
    // subject: Within means it lies inside the envelope, Contains that it surrounds it. With no
    // bit set nothing meets, and SkipUnmet runs on to the end signal.
    return ((tests & TestWithin) && shape->Within(envelope)) || ((tests & TestContains) && shape->Contains(envelope)) ||
           ((tests & TestCrosses) && shape->Crosses(envelope)) || ((tests & TestOverlaps) && shape->Overlaps(envelope));
}

}  // namespace tesl
