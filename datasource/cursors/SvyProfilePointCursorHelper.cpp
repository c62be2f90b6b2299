/*
 * Describes the points of profile centerlines to the shared PointCursor: its class constants, its
 * field getters and the placing of one point. Each getter receives a PointRecord, which joins the
 * survey point to the index of its parent, so a row can name its profile through ProfileOID.
 * Station goes through a conversion to Null, whereas Elevation and VAdjustment are written as the
 * point gives them.
 */
#include <tessaline/datasource/cursors/SvyProfilePointCursorHelper.h>

#include <tessaline/datasource/cursors/CursorGuids.h>
#include <tessaline/platform/automation/ClassRegistry.h>

namespace tesl {
namespace {

const ClassRegistration profilePointRegistration({
    "Tesl.SvyProfilePointCursorHelper",
    Guid::Parse(guids::CLSID_SvyProfilePointCursorHelper),
    true,
    [] { return Ref<IObject>(SvyProfilePointCursorHelper::Create()); },
});

// Within is the only envelope test, since a single point has no extent with which to cross or
// contain an envelope.
const CursorClass kProfilePointClass{
    .name = "SvyProfilePointCursorHelper",
    .notInitializedText = "Profile Centerline Cursor has not been initialized.",
    .noIteratorText = "No Profile Centerline Iterator",
    .fieldMapProcedure = "Let FieldMap",
    .oidProcedure = "Let OID",
    .csidProcedure = nullptr,
    .display = DisplayErrorDialog,
    .scratch = ScratchShape::Point,
    .envelopeTests = TestWithin,
};

// A point without a station gets Null in Station, so a reused row never shows the previous
// point's station.
const FieldTable<PointRecord> kProfilePointFields{
    {"ProfileOID", [](const PointRecord& r) { return AsIs(r.parentIndex); }},
    {"PointId", [](const PointRecord& r) { return AsIs(r.point->Id()); }},
    {"PointTag", [](const PointRecord& r) { return TextOf(r.point->PointTag()); }},
    {"Station", [](const PointRecord& r) { return NullIfUndefined(r.point->Station()); }},
    {"Elevation", [](const PointRecord& r) { return AsIs(r.point->Z()); }},
    {"Code", [](const PointRecord& r) { return TextOf(r.point->Code()); }},
    {"CodeDef", [](const PointRecord& r) { return TextOf(r.point->CodeDescription()); }},
    {"VAdjustment", [](const PointRecord& r) { return AsIs(r.point->VerticalAdjustment()); }},
};

}  // namespace

Ref<SvyProfilePointCursorHelper> SvyProfilePointCursorHelper::Create() {
    return MakeRef<SvyProfilePointCursorHelper>();
}

SvyProfilePointCursorHelper::SvyProfilePointCursorHelper() : PointCursor(kProfilePointClass, kProfilePointFields) {}

// Z-aware only; the M-awareness the host's geometry has stays.
void SvyProfilePointCursorHelper::DrawShape(ISurveyPoint& point, const Ref<IGeometry>& geometry) {
    // The geometry arrives untyped and is viewed as a point here; shape refers to the caller's
    // object, so what is set on it reaches the caller.
    Ref<IPoint> shape = AsPoint(geometry);
    // Z-awareness is switched on before the coordinates are placed, so that the point is ready to
    // carry an elevation.
    shape->put_ZAware(true);
    PlaceAt(*shape, point);
}

}  // namespace tesl
