/*
 * Presents miscellaneous shots as point records, one for each shot. A shot wraps a survey point
 * and adds its own survey details, so both the field table and DrawShape reach through Point() for
 * what belongs to the point. RecordCursor does the walking and calls DrawShape with the current
 * shot, after emptying the geometry.
 */
#include <tessaline/datasource/cursors/SvyMiscShotPointCursorHelper.h>

#include <tessaline/datasource/cursors/CursorGuids.h>
#include <tessaline/platform/automation/ClassRegistry.h>

namespace tesl {
namespace {

const ClassRegistration miscShotPointRegistration({
    "Tesl.SvyMiscShotPointCursorHelper",
    Guid::Parse(guids::CLSID_SvyMiscShotPointCursorHelper),
    true,
    [] { return Ref<IObject>(SvyMiscShotPointCursorHelper::Create()); },
});

// The procedure texts label errors: setting the object id, for example, runs under a handler made
// from oidProcedure.
const CursorClass kMiscShotPointClass{
    .name = "SvyMiscShotPointCursorHelper",
    .notInitializedText = "Miscellaneous Shot Point Cursor has not been initialized.",
    .noIteratorText = "No Miscellaneous Shot Point Iterator",
    .fieldMapProcedure = "Let FieldMap",
    .oidProcedure = "Let OID",
    .csidProcedure = nullptr,
    .display = DisplayErrorDialog,
    .scratch = ScratchShape::Point,
    .envelopeTests = TestWithin,
};

using Shot = Ref<IMiscShotPoint>;

// The first six entries, PointId to VAdjustment, read the wrapped point, and the rest read the
// shot. Elevation is the point's Z written as is, whereas the shot's WaterSurfaceElevation goes
// through NullIfUndefined.
const FieldTable<Shot> kMiscShotPointFields{
    {"PointId", [](const Shot& s) { return AsIs(s->Point()->Id()); }},
    {"PointTag", [](const Shot& s) { return TextOf(s->Point()->PointTag()); }},
    {"Elevation", [](const Shot& s) { return AsIs(s->Point()->Z()); }},
    {"Code", [](const Shot& s) { return TextOf(s->Point()->Code()); }},
    {"CodeDef", [](const Shot& s) { return TextOf(s->Point()->CodeDescription()); }},
    {"VAdjustment", [](const Shot& s) { return AsIs(s->Point()->VerticalAdjustment()); }},
    {"Description", [](const Shot& s) { return TextOf(s->Description()); }},
    {"FieldBook", [](const Shot& s) { return TextOf(s->FieldBook()); }},
    {"PageNumber", [](const Shot& s) { return TextOf(s->PageNumber()); }},
    {"SurveyDate", [](const Shot& s) { return NullIfUndefinedDate(s->SurveyDate()); }},
    {"WaterSurfaceElevation", [](const Shot& s) { return NullIfUndefined(s->WaterSurfaceElevation()); }},
    {"WaterSurfaceTime", [](const Shot& s) { return NullIfUndefinedDate(s->WaterSurfaceTime()); }},
    {"Benchmark", [](const Shot& s) { return NameOf(s->Benchmark()); }},
    {"Gage", [](const Shot& s) { return NameOf(s->Gage()); }},
};

}  // namespace

Ref<SvyMiscShotPointCursorHelper> SvyMiscShotPointCursorHelper::Create() {
    return MakeRef<SvyMiscShotPointCursorHelper>();
}

SvyMiscShotPointCursorHelper::SvyMiscShotPointCursorHelper()
    : RecordCursor(kMiscShotPointClass, kMiscShotPointFields) {}

// The host's M-awareness is left as it is; a shot has no M.
void SvyMiscShotPointCursorHelper::DrawShape(IMiscShotPoint& shot, const Ref<IGeometry>& geometry) {
    Ref<IPoint> shape = AsPoint(geometry);
    shape->put_ZAware(true);
    // Placing needs the wrapped point, so each shot from the iterator must carry one; the shot has
    // no position of its own in use here.
    PlaceAt(*shape, *shot.Point());
}

}  // namespace tesl
