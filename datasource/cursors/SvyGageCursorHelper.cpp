/*
 * Turns gage readings into point records through the RecordCursor base, which owns the walk and
 * the object ids: the third gage of the iterator has object id 2. The code below adds the
 * settings, the row values and the placing of the point. Moving back to a lower object id restarts
 * the iterator, so it must give the gages in the same order each time.
 */
#include <tessaline/datasource/cursors/SvyGageCursorHelper.h>

#include <tessaline/datasource/cursors/CursorGuids.h>
#include <tessaline/platform/automation/ClassRegistry.h>

namespace tesl {
namespace {

const ClassRegistration gageRegistration({
    "Tesl.SvyGageCursorHelper",
    Guid::Parse(guids::CLSID_SvyGageCursorHelper),
    true,
    [] { return Ref<IObject>(SvyGageCursorHelper::Create()); },
});

// A point has no extent with which to contain or cross an envelope, so Within is its one test.
const CursorClass kGageClass{
    .name = "SvyGageCursorHelper",
    .notInitializedText = "Gage Cursor has not been initialized.",
    .noIteratorText = "No Gage Iterator",
    .fieldMapProcedure = "FieldMap",
    .oidProcedure = "OID",
    .csidProcedure = "CSID",
    .display = DisplayErrorDialog,
    .scratch = ScratchShape::Point,
    .envelopeTests = TestWithin,
};

using Gage = Ref<IGage>;

// The water-surface elevation is a reading and is written as read, a marker included.
const FieldTable<Gage> kGageFields{
    {"Name", [](const Gage& g) { return TextOf(g->Name()); }},
    {"GageCode", [](const Gage& g) { return TextOf(g->Code()); }},
    {"SurveyDate", [](const Gage& g) { return NullIfUndefinedDate(g->MeasurementDate()); }},
    {"WaterSurfaceElevation", [](const Gage& g) { return AsIs(g->WaterSurfaceElevation()); }},
    {"LocalMeanSeaLevelReference", [](const Gage& g) { return NullIfUndefined(g->LocalMeanSeaLevelReference()); }},
    {"MeanLowerLowWaterReference", [](const Gage& g) { return NullIfUndefined(g->MeanLowerLowWaterReference()); }},
    {"Description", [](const Gage& g) { return TextOf(g->Description()); }},
    {"FieldBook", [](const Gage& g) { return TextOf(g->FieldBook()); }},
    {"PageNumber", [](const Gage& g) { return TextOf(g->PageNumber()); }},
    {"Benchmark", [](const Gage& g) { return NameOf(g->Benchmark()); }},
};

}  // namespace

Ref<SvyGageCursorHelper> SvyGageCursorHelper::Create() { return MakeRef<SvyGageCursorHelper>(); }

SvyGageCursorHelper::SvyGageCursorHelper() : RecordCursor(kGageClass, kGageFields) {}

void SvyGageCursorHelper::DrawShape(IGage& gage, const Ref<IGeometry>& geometry) {
    // Just the plane position is passed on; the water-surface elevation reaches the host as a
    // field and not as the point's height.
    PlaceAtPosition(geometry, gage.Easting(), gage.Northing());
}

}  // namespace tesl
