/*
 * Presents a whole traverse to the host as a cursor with at most one row. Initialize stores the
 * traverse and sets recordCount_ to 0 or 1; IsFinished and NextRecord compare oid_ with that
 * count, while QueryValues and QueryShape ask HasRecord. Field values come from a table of
 * getters, and the shape is built anew from the traverse's points at each request.
 */
#include <tessaline/datasource/cursors/TrvLineCursorHelper.h>

#include <tessaline/datasource/cursors/CursorGuids.h>
#include <tessaline/datasource/cursors/CursorShapes.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/geometry/IPointCollection.h>
#include <tessaline/platform/geometry/Point.h>

namespace tesl {
namespace {

const ClassRegistration trvLineRegistration({
    "Tesl.TrvLineCursorHelper",
    Guid::Parse(guids::CLSID_TrvLineCursorHelper),
    true,
    [] { return Ref<IObject>(TrvLineCursorHelper::Create()); },
});

// No envelope test is set, in step with NextRecord, which has no step that skips records outside
// an envelope.
const CursorClass kTrvLineClass{
    .name = "TrvLineCursorHelper",
    .notInitializedText = nullptr,
    .noIteratorText = nullptr,
    .fieldMapProcedure = "FieldMap",
    .oidProcedure = "OID",
    .envelopeProcedure = "QueryEnvelope",
    .csidProcedure = nullptr,
    .display = DisplayErrorDialog,
    .scratch = ScratchShape::Polyline,
    .envelopeTests = 0,
};

using Line = Ref<ITraverse>;

// QueryValues writes the row from this table and raises an error for a field name that the table
// does not know, so a field added to the feature class needs an entry here. Zone takes its text
// from the traverse's projection.
const FieldTable<Line> kTrvLineFields{
    {"FileName", [](const Line& t) { return TextOf(t->OriginalFileName()); }},
    {"JobNumber", [](const Line& t) { return TextOf(t->JobNumber()); }},
    {"HorizontalDatum", [](const Line& t) { return TextOf(t->HorizontalDatum()); }},
    {"FieldBook", [](const Line& t) { return TextOf(t->FieldBook()); }},
    {"PageNumber", [](const Line& t) { return TextOf(t->PageNumber()); }},
    {"Zone", [](const Line& t) { return TextOf(t->Projection()); }},
    {"Units", [](const Line& t) { return TextOf(t->Units()); }},
    {"HorizontalEpoch", [](const Line& t) { return TextOf(t->HorizontalEpoch()); }},
    {"Title", [](const Line& t) { return TextOf(t->Title()); }},
    {"TravDate", [](const Line& t) { return NullIfUndefinedDate(t->TraverseDate()); }},
    {"HorizontalAccuracy", [](const Line& t) { return NullIfUndefined(t->HorizontalAccuracy()); }},
    {"HorizontalAccuracyClass", [](const Line& t) { return TextOf(t->HorizontalAccuracyClass()); }},
    {"Comments", [](const Line& t) { return TextOf(t->Comments()); }},
};

}  // namespace

Ref<TrvLineCursorHelper> TrvLineCursorHelper::Create() { return MakeRef<TrvLineCursorHelper>(); }

TrvLineCursorHelper::TrvLineCursorHelper() : CursorCore(kTrvLineClass) {}

void TrvLineCursorHelper::Initialize(const Ref<ITraverse>& pTraverse, const Long& CSID) {
    guarded(Handler("Initialize"), [&] {
        traverse_ = pTraverse;
        // Starting again at 0 lets a cursor that had reached its end be initialised with another
        // traverse.
        oid_ = 0;
        TakeCoordinateSystem(CSID);
        // The count is 1 however many points there are: 250 points still make one line. With no
        // points it is 0, so IsFinished is true at once, as oid_ 0 is not below 0.
        recordCount_ = traverse_->TraversePoints()->Size() != 0 ? 1 : 0;
    });
}

// The id is counted on before the check, so the cursor is finished when the end signal is raised.
// With one record, oid_ goes from 0 to 1, 1 >= 1 holds, and the first call already raises.
void TrvLineCursorHelper::NextRecord() {
    CountOn(oid_);
    if (oid_ >= recordCount_) Raise(kNoNextRecord);
}

// A cursor never initialised has no record either, so the host reads no row from it.
Boolean TrvLineCursorHelper::IsFinished() { return !traverse_ || oid_ >= recordCount_; }

Long TrvLineCursorHelper::QueryValues(const Ref<IRowBuffer>& row) {
    return guarded(Handler("IPlugInCursorHelper_QueryValues"), Long{0}, [&] {
        // -1 tells the host that no row was written; the row buffer is left untouched.
        if (!HasRecord()) return Long{-1};
        WriteRow(row, kTrvLineFields, traverse_,
                 [&](const Text& name) { Raise(("Unrecognized Field Name : " + name).c_str()); });
        return oid_;
    });
}

// The vertices carry the stations as M and no Z. A point without a position is no vertex: the
// line runs on from the point before it to the point after it.
void TrvLineCursorHelper::QueryShape(const Ref<IGeometry>& geometry) {
    guarded(Handler("IPlugInCursorHelper_QueryShape"), [&] {
        // Emptying comes before the record check, so a cursor without a record returns an empty
        // shape and not the one left from an earlier use.
        geometry->SetEmpty();
        // The awareness is set before vertices are added, so that the geometry can hold the
        // stations given to them as M.
        geometry->put_MAware(true);
        geometry->put_ZAware(true);
        if (!HasRecord()) return;
        Ref<IPointCollection> vertices = query<IPointCollection>(geometry);
        // A geometry that cannot take a list of points, such as a single point, is refused with a
        // type mismatch before the traverse is walked.
        if (!vertices) RaiseRuntimeError(TypeMismatch);
        Ref<ITraversePointIterator> points = traverse_->TraversePoints();
        // The iterator is rewound before the walk, so asking for the shape twice gives the whole
        // line both times.
        points->Initialize();
        for (Ref<ITraversePoint> point = points->GetNext(); point; point = points->GetNext()) {
            const Double easting = point->Easting();
            const Double northing = point->Northing();
            if (!HasPosition(easting, northing)) continue;
            // A new point is made for each vertex, so that no two vertices can share one object
            // whose coordinates are then overwritten.
            Ref<Point> vertex = Point::Create();
            vertex->put_X(easting);
            vertex->put_Y(northing);
            vertex->put_M(point->Station());
            vertices->AddPoint(vertex);
        }
    });
}

}  // namespace tesl
