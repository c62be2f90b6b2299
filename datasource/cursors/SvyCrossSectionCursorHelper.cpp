/*
 * Presents each cross section as one line with its descriptive fields. Stepping, moving by object
 * id and envelope filtering are inherited from RecordCursor, which calls back into DrawShape both
 * for the host's own query and for the scratch shape it tests while skipping records. The settings
 * and field table below are handed to the base in the constructor and shared by all cursors of the
 * class.
 */
#include <tessaline/datasource/cursors/SvyCrossSectionCursorHelper.h>

#include <tessaline/datasource/cursors/CursorGuids.h>
#include <tessaline/platform/automation/ClassRegistry.h>

namespace tesl {
namespace {

// The factory is meant to run on demand, not during registration: objects in this file are
// initialised in order of definition, so the field table below may not exist yet at that moment.
const ClassRegistration crossSectionRegistration({
    "Tesl.SvyCrossSectionCursorHelper",
    Guid::Parse(guids::CLSID_SvyCrossSectionCursorHelper),
    true,
    [] { return Ref<IObject>(SvyCrossSectionCursorHelper::Create()); },
});

// Crosses stands where the area cursor has Overlaps, since a line and an envelope differ in
// dimension. A section that enters the envelope on one side and leaves on the other is not within
// it but does cross it.
const CursorClass kCrossSectionClass{
    .name = "SvyCrossSectionCursorHelper",
    .notInitializedText = "Cross Section Cursor has not been initialized.",
    .noIteratorText = nullptr,
    .fieldMapProcedure = "Let FieldMap",
    .oidProcedure = "Let OID",
    .csidProcedure = nullptr,
    .display = DisplayErrorDialog,
    .scratch = ScratchShape::Polyline,
    .envelopeTests = TestWithin | TestContains | TestCrosses,
};

using Section = Ref<ICrossSection>;

// The start, stop and station values are written as is, while azimuths and baseline intersections
// go through NullIfUndefined.
const FieldTable<Section> kCrossSectionFields{
    {"StartX", [](const Section& s) { return AsIs(s->StartX()); }},
    {"StartY", [](const Section& s) { return AsIs(s->StartY()); }},
    {"StopX", [](const Section& s) { return AsIs(s->StopX()); }},
    {"StopY", [](const Section& s) { return AsIs(s->StopY()); }},
    {"Station", [](const Section& s) { return AsIs(s->Station()); }},
    {"AltName", [](const Section& s) { return TextOf(s->AltName()); }},
    {"RangeName", [](const Section& s) { return TextOf(s->RangeName()); }},
    {"Description", [](const Section& s) { return TextOf(s->Description()); }},
    {"FieldBook", [](const Section& s) { return TextOf(s->FieldBook()); }},
    {"PageNumber", [](const Section& s) { return TextOf(s->PageNumber()); }},
    {"SurveyDate", [](const Section& s) { return NullIfUndefinedDate(s->SurveyDate()); }},
    {"WaterSurfaceTime", [](const Section& s) { return NullIfUndefinedDate(s->WaterSurfaceTime()); }},
    {"WaterSurfaceElevation", [](const Section& s) { return NullIfUndefined(s->WaterSurfaceElevation()); }},
    {"GridAzimuth", [](const Section& s) { return NullIfUndefined(s->GridAzimuth()); }},
    {"GeodeticAzimuth", [](const Section& s) { return NullIfUndefined(s->GeodeticAzimuth()); }},
    {"BaselineX", [](const Section& s) { return NullIfUndefined(s->BaselineIntersectX()); }},
    {"BaselineY", [](const Section& s) { return NullIfUndefined(s->BaselineIntersectY()); }},
    {"Benchmark", [](const Section& s) { return NameOf(s->Benchmark()); }},
    {"Gage", [](const Section& s) { return NameOf(s->Gage()); }},
};

}  // namespace

Ref<SvyCrossSectionCursorHelper> SvyCrossSectionCursorHelper::Create() {
    return MakeRef<SvyCrossSectionCursorHelper>();
}

SvyCrossSectionCursorHelper::SvyCrossSectionCursorHelper() : RecordCursor(kCrossSectionClass, kCrossSectionFields) {}

void SvyCrossSectionCursorHelper::DrawShape(ICrossSection& section, const Ref<IGeometry>& geometry) {
    // The line is drawn from the section's points and not from its StartX to StopY values, so the
    // shape and those fields can differ.
    DrawStationedLine(section.Points(), geometry);
}

}  // namespace tesl
