#include <tessaline/datasource/cursors/TrvPointCursorHelper.h>

#include <tessaline/datasource/cursors/CursorGuids.h>
#include <tessaline/datasource/cursors/CursorShapes.h>
#include <tessaline/platform/automation/ClassRegistry.h>

namespace tesl {
namespace {

const ClassRegistration trvPointRegistration({
    "Tesl.TrvPointCursorHelper",
    Guid::Parse(guids::CLSID_TrvPointCursorHelper),
    true,
    [] { return Ref<IObject>(TrvPointCursorHelper::Create()); },
});

const CursorClass kTrvPointClass{
    .name = "TrvPointCursorHelper",
    .notInitializedText = "Traverse has not been initialized.",
    .noIteratorText = nullptr,
    .fieldMapProcedure = "FieldMap",
    .oidProcedure = "OID",
    .envelopeProcedure = "QueryEnvelope",
    .csidProcedure = nullptr,
    .display = DisplayMessageBox,
    .scratch = ScratchShape::Point,
    .envelopeTests = TestWithin,
};

using TraversePoint = Ref<ITraversePoint>;

// The object id of the one record of the Traverses class, as a 16-bit integer.
constexpr Integer kTraverseOid = 0;

const FieldTable<TraversePoint> kTrvPointFields{
    {"StatName", [](const TraversePoint& p) { return TextOf(p->StationName()); }},
    {"AltName", [](const TraversePoint& p) { return TextOf(p->AltName()); }},
    {"Station", [](const TraversePoint& p) { return NullIfUndefined(p->Station()); }},
    {"Latitude", [](const TraversePoint& p) { return NullIfUndefined(p->Latitude()); }},
    {"Longitude", [](const TraversePoint& p) { return NullIfUndefined(p->Longitude()); }},
    {"BackGeoAzimuth", [](const TraversePoint& p) { return NullIfUndefined(p->BackGeodeticAzimuth()); }},
    {"ForwardGeoAzimuth", [](const TraversePoint& p) { return NullIfUndefined(p->ForwardGeodeticAzimuth()); }},
    {"MeasuredDistance", [](const TraversePoint& p) { return NullIfUndefined(p->MeasuredDistance()); }},
    {"MeasuredAngle", [](const TraversePoint& p) { return NullIfUndefined(p->MeasuredAngle()); }},
    {"AdjustedDistance", [](const TraversePoint& p) { return NullIfUndefined(p->AdjustedDistance()); }},
    {"AdjustedAngle", [](const TraversePoint& p) { return NullIfUndefined(p->AdjustedAngle()); }},
    {"ScaleFactor", [](const TraversePoint& p) { return NullIfUndefined(p->ScaleFactor()); }},
    {"Convergence", [](const TraversePoint& p) { return NullIfUndefined(p->Convergence()); }},
    {"PlaneDistance", [](const TraversePoint& p) { return NullIfUndefined(p->PlaneDistance()); }},
    {"PlaneAzimuth", [](const TraversePoint& p) { return NullIfUndefined(p->PlaneAzimuth()); }},
    {"TraverseOID", [](const TraversePoint&) { return Variant(kTraverseOid); }},
};

}  // namespace

Ref<TrvPointCursorHelper> TrvPointCursorHelper::Create() { return MakeRef<TrvPointCursorHelper>(); }

TrvPointCursorHelper::TrvPointCursorHelper() : CursorCore(kTrvPointClass) {}

void TrvPointCursorHelper::Initialize(const Ref<ITraverse>& pTraverse, const Long& CSID) {
    guarded(Handler("Initialize"), [&] {
        oid_ = 0;
        traverse_ = pTraverse;
        TakeCoordinateSystem(CSID);
        points_ = traverse_->TraversePoints();
        Restart();
    });
}

void TrvPointCursorHelper::put_OID(const Variant& value) {
    guarded(Handler(class_.oidProcedure), [&] { MoveTo(TargetOid(value)); });
}

void TrvPointCursorHelper::NextRecord() {
    CountOn(oid_);
    StepOn();
    SkipUnmet([&](const Ref<IGeometry>& scratch) { QueryShape(scratch); }, [&] { StepOn(); });
}

Long TrvPointCursorHelper::QueryValues(const Ref<IRowBuffer>& row) {
    return guarded(Handler("IPlugInCursorHelper_QueryValues"), Long{0}, [&] {
        if (!current_ || !traverse_) return Long{-1};
        WriteRow(row, kTrvPointFields, current_);
        return oid_;
    });
}

// The easting and northing alone; the geometry's awareness stays as the caller made it. A
// point without a position is a record all the same, with an empty shape.
void TrvPointCursorHelper::QueryShape(const Ref<IGeometry>& geometry) {
    guarded(Handler("IPlugInCursorHelper_QueryShape"), [&] {
        geometry->SetEmpty();
        if (!current_) return;
        const Double easting = current_->Easting();
        const Double northing = current_->Northing();
        if (!HasPosition(easting, northing)) return;
        Ref<IPoint> shape = AsPoint(geometry);
        shape->put_X(easting);
        shape->put_Y(northing);
    });
}

void TrvPointCursorHelper::Restart() {
    points_->Initialize();
    current_ = points_->GetNext();
}

void TrvPointCursorHelper::StepOn() {
    current_ = points_->GetNext();
    if (!current_) Raise(kNoNextRecord);
}

// Walks to the point with the target object id, from the first point when the target lies
// behind or the cursor is finished (its iterator may then stand anywhere). The walk ends where
// the points do: a target past the last point leaves the cursor finished at that object id. A
// negative target names no point; the cursor is left finished at its old object id.
void TrvPointCursorHelper::MoveTo(Long target) {
    if (!traverse_) Raise(class_.notInitializedText);
    if (target == oid_) return;
    if (target < 0) {
        current_.reset();
        Raise(kNoNextRecord);
    }
    Long at = oid_;
    if (oid_ > target || !current_) {
        Restart();
        at = 0;
    }
    while (current_ && at != target) {
        current_ = points_->GetNext();
        ++at;
    }
    oid_ = target;
}

}  // namespace tesl
