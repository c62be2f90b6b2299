/*
 * Supplies what the shared RecordCursor needs to present profile centerlines as rows: a class
 * description, a table that maps field names to getters, and the drawing of the line. The
 * constructor hands the first two to the base, so a new field needs only a new table entry. The
 * drawing is an override that passes the profile's points on to a shared helper.
 */
#include <tessaline/datasource/cursors/SvyProfileCursorHelper.h>

#include <tessaline/datasource/cursors/CursorGuids.h>
#include <tessaline/platform/automation/ClassRegistry.h>

namespace tesl {
namespace {

// The registration takes effect through the construction of this namespace-scope object. The
// lambda puts off making a cursor until one is asked for.
const ClassRegistration profileRegistration({
    "Tesl.SvyProfileCursorHelper",
    Guid::Parse(guids::CLSID_SvyProfileCursorHelper),
    true,
    [] { return Ref<IObject>(SvyProfileCursorHelper::Create()); },
});

// A line can meet an envelope without lying inside it, so containing and crossing are tested as
// well as within; the profile point cursor needs within alone.
const CursorClass kProfileClass{
    .name = "SvyProfileCursorHelper",
    .notInitializedText = "Profile Centerline Cursor has not been initialized.",
    .noIteratorText = nullptr,
    .fieldMapProcedure = "Let FieldMap",
    .oidProcedure = "Let OID",
    .csidProcedure = nullptr,
    .display = DisplayErrorDialog,
    .scratch = ScratchShape::Polyline,
    .envelopeTests = TestWithin | TestContains | TestCrosses,
};

using Profile = Ref<IProfileCenterline>;

// Unlike a cross section's, a profile's start and station are written Null when undefined.
const FieldTable<Profile> kProfileFields{
    {"StartX", [](const Profile& p) { return NullIfUndefined(p->StartX()); }},
    {"StartY", [](const Profile& p) { return NullIfUndefined(p->StartY()); }},
    {"Station", [](const Profile& p) { return NullIfUndefined(p->Station()); }},
    {"AltName", [](const Profile& p) { return TextOf(p->AltName()); }},
    {"Description", [](const Profile& p) { return TextOf(p->Description()); }},
    {"FieldBook", [](const Profile& p) { return TextOf(p->FieldBook()); }},
    {"PageNumber", [](const Profile& p) { return TextOf(p->PageNumber()); }},
    {"SurveyDate", [](const Profile& p) { return NullIfUndefinedDate(p->SurveyDate()); }},
    {"WaterSurfaceTime", [](const Profile& p) { return NullIfUndefinedDate(p->WaterSurfaceTime()); }},
    {"WaterSurfaceElevation", [](const Profile& p) { return NullIfUndefined(p->WaterSurfaceElevation()); }},
    {"Benchmark", [](const Profile& p) { return NameOf(p->Benchmark()); }},
    {"Gage", [](const Profile& p) { return NameOf(p->Gage()); }},
};

}  // namespace

Ref<SvyProfileCursorHelper> SvyProfileCursorHelper::Create() { return MakeRef<SvyProfileCursorHelper>(); }

SvyProfileCursorHelper::SvyProfileCursorHelper() : RecordCursor(kProfileClass, kProfileFields) {}

void SvyProfileCursorHelper::DrawShape(IProfileCenterline& profile, const Ref<IGeometry>& geometry) {
    // The vertices come from the profile's own point iterator, not from the StartX and StartY
    // fields, which are only written to the row.
    DrawStationedLine(profile.Points(), geometry);
}

}  // namespace tesl
