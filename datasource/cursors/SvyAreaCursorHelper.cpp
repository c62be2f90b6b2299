#include <tessaline/datasource/cursors/SvyAreaCursorHelper.h>

#include <vector>

#include <tessaline/core/parse/NoValue.h>
#include <tessaline/datasource/cursors/AreaRings.h>
#include <tessaline/datasource/cursors/CursorGuids.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/geometry/IPolygon.h>
#include <tessaline/platform/geometry/Ring.h>

namespace tesl {
namespace {

const ClassRegistration registration({
    "Tesl.SvyAreaCursorHelper",
    Guid::Parse(guids::CLSID_SvyAreaCursorHelper),
    true,
    [] { return Ref<IObject>(SvyAreaCursorHelper::Create()); },
});

const CursorClass kClass{
    .name = "SvyAreaCursorHelper",
    .notInitializedText = "Survey Area Cursor has not been initialized.",
    .noIteratorText = nullptr,
    .fieldMapProcedure = "Let FieldMap",
    .oidProcedure = "Let OID",
    .csidProcedure = nullptr,
    .display = DisplayErrorDialog,
    .scratch = ScratchShape::Polygon,
    .envelopeTests = TestWithin | TestContains | TestOverlaps,
};

using Area = Ref<ISurveyArea>;

const FieldTable<Area> kFields{
    {"AltName", [](const Area& a) { return TextOf(a->AltName()); }},
    {"Description", [](const Area& a) { return TextOf(a->Description()); }},
    {"FieldBook", [](const Area& a) { return TextOf(a->FieldBook()); }},
    {"PageNumber", [](const Area& a) { return TextOf(a->PageNumber()); }},
    {"SurveyDate", [](const Area& a) { return NullIfUndefinedDate(a->SurveyDate()); }},
    {"WaterSurfaceTime", [](const Area& a) { return NullIfUndefinedDate(a->WaterSurfaceTime()); }},
    {"WaterSurfaceElevation", [](const Area& a) { return NullIfUndefined(a->WaterSurfaceElevation()); }},
    {"Benchmark", [](const Area& a) { return NameOf(a->Benchmark()); }},
    {"Gage", [](const Area& a) { return NameOf(a->Gage()); }},
};

// One vertex per survey point of the ring, X, Y and Z, without M.
std::vector<Vertex> VerticesOf(IAreaRing& ring) {
    std::vector<Vertex> vertices;
    Ref<ISurveyPointIterator> points = ring.SurveyPoints();
    points->Initialize();
    for (Ref<ISurveyPoint> point = points->GetNext(); point; point = points->GetNext()) {
        vertices.push_back({point->X(), point->Y(), point->Z()});
    }
    return vertices;
}

// Whether the last vertex lies nearer the first than the tolerance, in the plane. Computed
// unchecked: a distance or tolerance too large to square becomes infinite and still compares
// as what it is, so the rule never fails.
bool EndsWithin(const std::vector<Vertex>& vertices, Double tolerance) {
    const Double dx = vertices.front().x - vertices.back().x;
    const Double dy = vertices.front().y - vertices.back().y;
    return dx * dx + dy * dy < tolerance * tolerance;
}

// A ring recorded with its first point repeated at the end, within the survey's horizontal
// accuracy, loses that last point; a ring without a vertex is left alone.
void ApplyClosingRule(std::vector<Vertex>& vertices, Double tolerance) {
    if (tolerance == UndefinedValue || vertices.empty()) return;
    if (EndsWithin(vertices, tolerance)) vertices.pop_back();
}

}  // namespace

Ref<SvyAreaCursorHelper> SvyAreaCursorHelper::Create() { return MakeRef<SvyAreaCursorHelper>(); }

SvyAreaCursorHelper::SvyAreaCursorHelper() : RecordCursor(kClass, kFields) {}

// Every ring is read before the polygon takes any, so a failure leaves the polygon empty
// rather than cut short and open. A ring left without a vertex adds no part. No ring is
// reversed or reordered.
void SvyAreaCursorHelper::DrawShape(ISurveyArea& area, const Ref<IGeometry>& geometry) {
    Ref<IPolygon> polygon = query<IPolygon>(geometry);
    if (!polygon) RaiseRuntimeError(TypeMismatch);
    polygon->put_ZAware(true);
    std::vector<Ref<Ring>> parts;
    for (const Ref<IAreaRing>& ring : AreaRingsInOrder(area)) {
        std::vector<Vertex> vertices = VerticesOf(*ring);
        ApplyClosingRule(vertices, tolerance_);
        if (vertices.empty()) continue;
        Ref<Ring> part = Ring::Create();
        for (const Vertex& vertex : vertices) part->AddVertex(vertex);
        parts.push_back(part);
    }
    for (const Ref<Ring>& part : parts) polygon->AddRing(part);
    polygon->Close();
}

}  // namespace tesl
