/*
 * Gives the vertices of survey areas as point records, ring by ring. FirstPoints opens an area by
 * listing its rings in an iterator kept in rings_, and NextPoints steps that same iterator until
 * it runs out. FirstPoints therefore has to run for an area before NextPoints can go on with it.
 * DrawShape turns one vertex into a point with Z and M awareness.
 */
#include <tessaline/datasource/cursors/SvyAreaPointCursorHelper.h>

#include <tessaline/datasource/cursors/AreaRings.h>
#include <tessaline/datasource/cursors/CursorGuids.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/readers/entities/QJAreaRingIterator.h>

namespace tesl {
namespace {

const ClassRegistration areaPointRegistration({
    "Tesl.SvyAreaPointCursorHelper",
    Guid::Parse(guids::CLSID_SvyAreaPointCursorHelper),
    true,
    [] { return Ref<IObject>(SvyAreaPointCursorHelper::Create()); },
});

const CursorClass kAreaPointClass{
    .name = "SvyAreaPointCursorHelper",
    .notInitializedText = "Survey Area Cursor has not been initialized.",
    .noIteratorText = "No Survey Area Iterator",
    .fieldMapProcedure = "Let FieldMap",
    .oidProcedure = "Let OID",
    .csidProcedure = nullptr,
    .display = DisplayErrorDialog,
    .scratch = ScratchShape::Point,
    .envelopeTests = TestWithin,
};

// AreaOID comes from the record's parentIndex, the other values from the point itself.
const FieldTable<PointRecord> kAreaPointFields{
    {"AreaOID", [](const PointRecord& r) { return AsIs(r.parentIndex); }},
    {"PointId", [](const PointRecord& r) { return AsIs(r.point->Id()); }},
    {"PointTag", [](const PointRecord& r) { return TextOf(r.point->PointTag()); }},
    {"Elevation", [](const PointRecord& r) { return AsIs(r.point->Z()); }},
    {"Code", [](const PointRecord& r) { return TextOf(r.point->Code()); }},
    {"CodeDef", [](const PointRecord& r) { return TextOf(r.point->CodeDescription()); }},
    {"VAdjustment", [](const PointRecord& r) { return AsIs(r.point->VerticalAdjustment()); }},
};

}  // namespace

Ref<SvyAreaPointCursorHelper> SvyAreaPointCursorHelper::Create() { return MakeRef<SvyAreaPointCursorHelper>(); }

SvyAreaPointCursorHelper::SvyAreaPointCursorHelper() : PointCursor(kAreaPointClass, kAreaPointFields) {}

Ref<ISurveyPointIterator> SvyAreaPointCursorHelper::FirstPoints(ISurveyArea& area) {
    Ref<QJAreaRingIterator> rings = QJAreaRingIterator::Create();
    // The area cursor orders its polygon's rings with the same call but then applies its closing
    // rule, which is not applied here. A ring of 5 points whose last repeats the first keeps all 5
    // here, while the polygon ring is given 4.
    rings->InitRings(AreaRingsInOrder(area));
    rings->Initialize();
    // Stored once the iterator is filled and at its start; the GetNext below takes the first ring,
    // so NextPoints begins with the second.
    rings_ = rings;
    return rings_->GetNext()->SurveyPoints();
}

// A ring whose points could not be listed fails the walk, as the first ring's does, rather than
// ending the area there.
Ref<ISurveyPointIterator> SvyAreaPointCursorHelper::NextPoints() {
    // No area has been opened yet, which is answered like an area with no ring left.
    if (!rings_) return {};
    Ref<IAreaRing> ring = rings_->GetNext();
    if (!ring) return {};
    Ref<ISurveyPointIterator> points = ring->SurveyPoints();
    if (!points) RaiseRuntimeError(ObjectNotSet);
    return points;
}

// M is the station as is, the marker included.
void SvyAreaPointCursorHelper::DrawShape(ISurveyPoint& point, const Ref<IGeometry>& geometry) {
    Ref<IPoint> shape = AsPoint(geometry);
    shape->put_ZAware(true);
    shape->put_MAware(true);
    PlaceAt(*shape, point);
    shape->put_M(point.Station());
}

}  // namespace tesl
