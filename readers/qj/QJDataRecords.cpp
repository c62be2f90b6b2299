#include <tessaline/readers/qj/QJDataRecords.h>

#include <string_view>
#include <vector>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/Quoted.h>
#include <tessaline/core/errors/Severity.h>
#include <tessaline/core/parse/NumericParsers.h>
#include <tessaline/core/parse/TextFields.h>
#include <tessaline/core/reference/TableText.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/readers/lookup/CodeDictionary.h>
#include <tessaline/readers/qj/QJAreaRecords.h>
#include <tessaline/readers/qj/QJRecord.h>

namespace tesl {
namespace {

constexpr const char* kProcedure = "DispatchDataRecord";
constexpr std::size_t kPointValues = 4;

void Report(const QJRecordContext& context, const Text& message) {
    context.Report(kErrInvalidDataRecord, SeverityError, kProcedure, message);
}

// The point of a data line, or no object when the line ends the handling of its block.
Ref<QJSurveyPoint> ReadPoint(const QJRecordContext& context, const Text& line) {
    std::vector<Text> tokens = SplitFields(line, ",");
    std::string_view separator = ",";
    if (tokens.size() < kPointValues) {
        tokens = SplitNonEmpty(line, " ");
        separator = " ";
    }
    if (tokens.size() < kPointValues) {
        Report(context, "Coordinate has less than the minimum # of attributes :" + QuoteLine(line));
        return nullptr;
    }
    const char* const nonNumeric[] = {"Non-Numeric Northing Value in Coordinate:",
                                      "Non-Numeric Easting Value in Coordinate:",
                                      "Non-Numeric Elevation Value in Coordinate:"};
    for (std::size_t i = 1; i < kPointValues; ++i) {
        if (!IsNumeric(tokens[i])) {
            Report(context, nonNumeric[i - 1] + QuoteLine(line));
            return nullptr;
        }
    }
    Text code;
    SharedText description;
    if (tokens.size() > kPointValues) {
        code = JoinTokens(tokens, kPointValues, separator);
        description = LookupCodeDescription(code, context.state.codes);
    }
    const Ref<IMonitor>& monitor = context.monitor;
    const Double x = ParseDouble(monitor, tokens[2], "Invalid Data Record X Coordinate");
    const Double y = ParseDouble(monitor, tokens[1], "Invalid Data Record Y Coordinate");
    const Double z = ParseDouble(monitor, tokens[3], "Invalid Data Record Z Coordinate");
    auto point = QJSurveyPoint::Create();
    point->Initialize(tokens[0], x, y, z, context.state.verticalAdjustment, code, description, UndefinedValue,
                      UndefinedValue);
    return point;
}

// A described feature takes the description collected before its first point.
template <class Feature>
void TakeDescription(Feature& feature, StringBuilder& collector) {
    if (collector.IsEmpty()) return;
    feature.put_Description(collector.ToString());
    collector.Clear();
}

void AddPoint(const QJRecordContext& context, const Ref<QJSurveyPoint>& point, const Text& line) {
    QJSurveyState& state = context.state;
    if (state.openCrossSection) {
        state.openCrossSection->AddPoint(point);
        TakeDescription(*state.openCrossSection, state.crossSectionDescription);
    } else if (state.openProfile) {
        state.openProfile->AddPoint(point);
        TakeDescription(*state.openProfile, state.profileDescription);
    } else if (state.openArea) {
        AddAreaPoint(context, *state.openArea, point, line);
    } else if (state.openMiscShot) {
        // Each line is a shot of its own; the next one starts as a copy with the same stamps.
        Ref<QJMiscShotPoint> shot = state.openMiscShot;
        shot->SetPoint(point);
        // The collector changes only at #M records, which leave it unused.
        if (!state.miscDescriptionUsed) state.miscShotDescription = state.miscDescription.ToString();
        shot->SetDescription(state.miscShotDescription);
        state.miscShots.push_back(shot);
        state.openMiscShot = query<QJMiscShotPoint>(shot->Clone());
        state.miscDescriptionUsed = true;
    } else {
        Report(context, "Unexpected error, no data record available in which to put surveyed point");
    }
}

}  // namespace

void DispatchDataRecord(const QJRecordContext& context, const Text& block) {
    std::size_t start = 0;
    for (std::size_t end = block.find("\r\n"); end != Text::npos; end = block.find("\r\n", start)) {
        const Text line = block.substr(start, end - start);
        start = end + 2;
        const Ref<QJSurveyPoint> point = ReadPoint(context, line);
        if (!point) return;
        if (point->X() == UndefinedValue || point->Y() == UndefinedValue || point->Z() == UndefinedValue) {
            Report(context, "Non-Numeric Value in Coordinate");
            continue;
        }
        AddPoint(context, point, line);
    }
}

}  // namespace tesl
