/*
 * Turns the vertical controls of an iterator into point records. The RecordCursor base walks the
 * iterator, counts the object ids and answers the host; this code supplies its settings, the table
 * that turns a benchmark into row values, and the drawing of the point. Initialize has to come
 * first, because it hands over the iterator that stepping and moving read. QueryValues and
 * QueryShape then both work on the record the cursor stands on.
 */
#include <tessaline/datasource/cursors/SvyBenchmarkCursorHelper.h>

#include <tessaline/datasource/cursors/CursorGuids.h>
#include <tessaline/platform/automation/ClassRegistry.h>

namespace tesl {
namespace {

const ClassRegistration benchmarkRegistration({
    "Tesl.SvyBenchmarkCursorHelper",
    Guid::Parse(guids::CLSID_SvyBenchmarkCursorHelper),
    true,
    [] { return Ref<IObject>(SvyBenchmarkCursorHelper::Create()); },
});

// Two texts cover a cursor used before Initialize: NextRecord raises noIteratorText, while setting
// the object id raises notInitializedText.
const CursorClass kBenchmarkClass{
    .name = "SvyBenchmarkCursorHelper",
    .notInitializedText = "Benchmark Cursor has not been initialized.",
    .noIteratorText = "No Benchmark Iterator",
    .fieldMapProcedure = "FieldMap",
    .oidProcedure = "OID",
    .csidProcedure = "CSID",
    .display = DisplayErrorDialog,
    .scratch = ScratchShape::Point,
    .envelopeTests = TestWithin,
};

using Benchmark = Ref<IVerticalControl>;

// The base keeps a reference to this table, so it must outlive every cursor; at namespace scope it
// does. Elevations and datum relationships go through NullIfUndefined, but VAdjustment is written
// as is.
const FieldTable<Benchmark> kBenchmarkFields{
    {"Name", [](const Benchmark& b) { return TextOf(b->Name()); }},
    {"DocumentedElevation", [](const Benchmark& b) { return NullIfUndefined(b->DocumentedElevation()); }},
    {"MeasuredElevation", [](const Benchmark& b) { return NullIfUndefined(b->MeasuredElevation()); }},
    {"VerticalDatum", [](const Benchmark& b) { return TextOf(b->VerticalDatum()); }},
    {"Epoch", [](const Benchmark& b) { return TextOf(b->Epoch()); }},
    {"Condition", [](const Benchmark& b) { return TextOf(b->Condition()); }},
    {"Permanent", [](const Benchmark& b) { return TextOf(b->IsPermanent() ? "Y" : "N"); }},
    {"PID", [](const Benchmark& b) { return TextOf(b->PID()); }},
    {"VAdjustment", [](const Benchmark& b) { return AsIs(b->Adjustment()); }},
    {"Description", [](const Benchmark& b) { return TextOf(b->Description()); }},
    {"FieldBook", [](const Benchmark& b) { return TextOf(b->FieldBook()); }},
    {"PageNumber", [](const Benchmark& b) { return TextOf(b->PageNumber()); }},
    {"SurveyDate", [](const Benchmark& b) { return NullIfUndefinedDate(b->SurveyDate()); }},
    {"LocalMeanSeaLevelRelationship",
     [](const Benchmark& b) { return NullIfUndefined(b->LocalMeanSeaLevelRelationship()); }},
    {"MeanLowerLowWaterRelationship",
     [](const Benchmark& b) { return NullIfUndefined(b->MeanLowerLowWaterRelationship()); }},
    {"NationalTidalDatumEpoch", [](const Benchmark& b) { return TextOf(b->NationalTidalDatumEpoch()); }},
};

}  // namespace

Ref<SvyBenchmarkCursorHelper> SvyBenchmarkCursorHelper::Create() { return MakeRef<SvyBenchmarkCursorHelper>(); }

SvyBenchmarkCursorHelper::SvyBenchmarkCursorHelper() : RecordCursor(kBenchmarkClass, kBenchmarkFields) {}

void SvyBenchmarkCursorHelper::DrawShape(IVerticalControl& benchmark, const Ref<IGeometry>& geometry) {
    // Neither elevation is passed on to the shape; the host gets them from the DocumentedElevation
    // and MeasuredElevation fields.
    PlaceAtPosition(geometry, benchmark.Easting(), benchmark.Northing());
}

}  // namespace tesl
