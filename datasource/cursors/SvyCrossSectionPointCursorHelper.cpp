/*
 * Presents the points of cross sections as point records with Z and M awareness. The PointCursor
 * base is given the settings and the field table below, and gets each section's points through
 * FirstPoints in the class definition. A record pairs a survey point with the index of its parent,
 * and the table reads both. DrawShape sees the point alone.
 */
#include <tessaline/datasource/cursors/SvyCrossSectionPointCursorHelper.h>

#include <tessaline/core/parse/NoValue.h>
#include <tessaline/datasource/cursors/CursorGuids.h>
#include <tessaline/platform/automation/ClassRegistry.h>

namespace tesl {
namespace {

const ClassRegistration crossSectionPointRegistration({
    "Tesl.SvyCrossSectionPointCursorHelper",
    Guid::Parse(guids::CLSID_SvyCrossSectionPointCursorHelper),
    true,
    [] { return Ref<IObject>(SvyCrossSectionPointCursorHelper::Create()); },
});

const CursorClass kCrossSectionPointClass{
    .name = "SvyCrossSectionPointCursorHelper",
    .notInitializedText = "Cross Section Cursor has not been initialized.",
    .noIteratorText = "No Cross Section Iterator",
    .fieldMapProcedure = "Let FieldMap",
    .oidProcedure = "Let OID",
    .csidProcedure = nullptr,
    .display = DisplayErrorDialog,
    .scratch = ScratchShape::Point,
    .envelopeTests = TestWithin,
};

// CrossSectionOID is the record's parentIndex and ties a point to its section. RangeStartOffset is
// the station written as is, so a point without one still passes its marker to the row.
const FieldTable<PointRecord> kCrossSectionPointFields{
    {"CrossSectionOID", [](const PointRecord& r) { return AsIs(r.parentIndex); }},
    {"PointId", [](const PointRecord& r) { return AsIs(r.point->Id()); }},
    {"PointTag", [](const PointRecord& r) { return TextOf(r.point->PointTag()); }},
    {"Elevation", [](const PointRecord& r) { return AsIs(r.point->Z()); }},
    {"RangeStartOffset", [](const PointRecord& r) { return AsIs(r.point->Station()); }},
    {"LateralOffset", [](const PointRecord& r) { return AsIs(r.point->LateralOffset()); }},
    {"BaselineOffset", [](const PointRecord& r) { return NullIfUndefined(r.point->BaselineOffset()); }},
    {"Code", [](const PointRecord& r) { return TextOf(r.point->Code()); }},
    {"CodeDef", [](const PointRecord& r) { return TextOf(r.point->CodeDescription()); }},
    {"VAdjustment", [](const PointRecord& r) { return AsIs(r.point->VerticalAdjustment()); }},
};

}  // namespace

Ref<SvyCrossSectionPointCursorHelper> SvyCrossSectionPointCursorHelper::Create() {
    return MakeRef<SvyCrossSectionPointCursorHelper>();
}

SvyCrossSectionPointCursorHelper::SvyCrossSectionPointCursorHelper()
    : PointCursor(kCrossSectionPointClass, kCrossSectionPointFields) {}

// A point without a station shows no M.
void SvyCrossSectionPointCursorHelper::DrawShape(ISurveyPoint& point, const Ref<IGeometry>& geometry) {
    Ref<IPoint> shape = AsPoint(geometry);
    shape->put_ZAware(true);
    // Set even for a point without a station, so all shapes of this cursor have the same
    // awareness.
    shape->put_MAware(true);
    PlaceAt(*shape, point);
    // A station of 12.5 becomes M 12.5; for UndefinedValue put_M is not called. The area point
    // cursor differs here and puts the marker into M.
    if (const Double station = point.Station(); station != UndefinedValue) shape->put_M(station);
}

}  // namespace tesl
