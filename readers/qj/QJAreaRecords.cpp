#include <tessaline/readers/qj/QJAreaRecords.h>

#include <optional>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/Quoted.h>
#include <tessaline/core/errors/Severity.h>
#include <tessaline/readers/qj/QJFeatureClosing.h>
#include <tessaline/readers/qj/QJFeatureStamp.h>
#include <tessaline/readers/qj/QJRecord.h>

namespace tesl {
namespace {

void DeclareArea(const QJRecordContext& context, const Text& text) {
    QJSurveyState& state = context.state;
    if (state.horizontalAccuracy == UndefinedValue) {
        context.Report(kErrInvalidHeaderRecord, SeverityWarning, "DispatchArea",
                       "Survey Area Features (#A01, #A02, #A03) specified without Horizontal Accuray Record (#H17). "
                       "Last point will be included in polygon rendering and may result in incorrect topology.");
    }
    ClearDataRecords(context);
    auto area = QJSurveyArea::Create();
    state.holeRejected = false;
    state.islandRejected = false;
    area->InitSurveyArea(context.WeakMonitor());
    Stamp(*area, state);
    area->put_SurveyDate(state.currentDate);
    area->put_AltName(text);
    state.areas.push_back(area);
    state.openArea = area;
}

// An island needs a hole to lie in. Without one it is reported like the other area geometry
// problems and its points are skipped, so that none of them joins the exterior ring.
void BeginIsland(const QJRecordContext& context) {
    QJSurveyState& state = context.state;
    state.islandRejected = !state.openArea->AddNewIsland();
    if (state.islandRejected) {
        context.monitor->AppendError("Invalid Survey Area Geometry: The island (#A03) is not inside a hole (#A02)");
    }
}

// A part of an area with no area open: the feature open before is closed as a declaration
// would close it, and nothing is open after it, so the data lines that follow join nothing.
void RefuseWithoutArea(const QJRecordContext& context, const Text& code, const char* part) {
    ClearDataRecords(context);
    context.Report(kErrInvalidDataRecord, SeverityError, "DispatchArea",
                   "#A" + code + " (" + part + ") needs an open survey area: no #A01 before it");
}

}  // namespace

void DispatchArea(const QJRecordContext& context, const Text& code, const Text& text) {
    QJSurveyState& state = context.state;
    if (code == "01") {
        DeclareArea(context, text);
        return;
    }
    const std::optional<Long> number = CodeNumber(code);
    if (!number) {
        context.Report(kErrInvalidDataRecord, SeverityError, "DispatchArea", "Invalid survey code: #A" + code);
        return;
    }
    const char* const part = code == "02" ? "hole" : code == "03" ? "island" : *number >= 10 ? "description" : nullptr;
    if (!part) return;
    if (!state.openArea) {
        RefuseWithoutArea(context, code, part);
    } else if (code == "02") {
        state.openArea->AddNewHole();
        state.holeRejected = false;
        state.islandRejected = false;
    } else if (code == "03") {
        BeginIsland(context);
    } else {
        state.openArea->AddDescription(text + " ");
    }
}

void AddAreaPoint(const QJRecordContext& context, QJSurveyArea& area, const Ref<QJSurveyPoint>& point,
                  std::string_view line) {
    QJSurveyState& state = context.state;
    // The rest of a ring that a point fell outside of is not used: the area dropped that ring.
    if (state.islandRejected || state.holeRejected) return;
    if (area.InIsland()) {
        if (!area.AddPointToIsland(point)) {
            context.monitor->AppendError("Invalid Survey Area Geometry: The island is not inside the hole: " +
                                         QuoteLine(line));
            state.islandRejected = true;
        }
    } else if (area.InHole()) {
        if (!area.AddPointToHole(point)) {
            context.monitor->AppendError(
                "Invalid Survey Area Geometry: The hole is not inside the external polygon: " + QuoteLine(line));
            state.holeRejected = true;
        }
    } else {
        area.AddExteriorPoint(point);
    }
}

}  // namespace tesl
