/*
 * Handles the baseline records of a QJ file: code "00" stores a file name in the survey state, and
 * any other code is read as a point and appended to the state's baselinePoints. ReadPoint chooses
 * the separator, converts three numbers, checks their range and builds the point. It stops at the
 * first problem, so a refused record is reported once and appends nothing.
 */
#include <tessaline/readers/qj/QJBaselineRecords.h>

#include <optional>
#include <vector>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/Quoted.h>
#include <tessaline/core/errors/Severity.h>
#include <tessaline/core/parse/TextFields.h>
#include <tessaline/core/reference/TableText.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/readers/qj/QJBaselinePoint.h>
#include <tessaline/readers/qj/QJRecord.h>
#include <tessaline/core/parse/ValueRange.h>

namespace tesl {
namespace {

constexpr std::size_t kPointValues = 3;

void ReportBaselinePoint(const QJRecordContext& context, const Text& message) {
    context.Report(kErrInvalidDataRecord, SeverityError, "DispatchBaselineRecord", message);
}

// The point of the record; no object, reported, when it has too few values, one is no number
// or one is out of any survey's range.
Ref<QJBaselinePoint> ReadPoint(const QJRecordContext& context, const Text& text) {
    const std::vector<Text> commaTokens = SplitFields(text, ",");
    const std::vector<Text> blankTokens = SplitNonEmpty(text, " ");
    // The split that gives more values wins, and a tie goes to the commas: "100 200 5 A" is one
    // comma field but four blank ones, while "100,200,5" is three against one.
    const std::vector<Text>& tokens = blankTokens.size() > commaTokens.size() ? blankTokens : commaTokens;
    const Text record = "Baseline Point data record :" + QuoteField(text);
    if (tokens.size() < kPointValues) {
        ReportBaselinePoint(context, "Invalid " + record);
        return nullptr;
    }
    const char* const names[kPointValues] = {"Easting", "Northing", "Station"};
    Double values[kPointValues];
    for (std::size_t i = 0; i < kPointValues; ++i) {
        const std::optional<Double> value = TryToDouble(tokens[i]);
        if (!value) {
            ReportBaselinePoint(context, "Invalid " + record);
            return nullptr;
        }
        values[i] = *value;
    }
    // Runs only once all three values are numbers, so a record with a huge easting and an
    // unreadable station is reported as invalid, not as out of range.
    for (std::size_t i = 0; i < kPointValues; ++i) {
        if (IsOutOfRange(values[i])) {
            ReportBaselinePoint(context, OutOfRangeMessage(names[i], tokens[i], record));
            return nullptr;
        }
    }
    auto point = QJBaselinePoint::Create();
    // The tokens after the third form the name, so "100 200 5 BL A" is named "BL A".
    point->Initialize(values[0], values[1], values[2], JoinTokens(tokens, kPointValues, " "));
    return point;
}

}  // namespace

void DispatchBaselineRecord(const QJRecordContext& context, const Text& code, const Text& text) {
    QJSurveyState& state = context.state;
    if (code == "00") {
        state.baselineFileName = text;
        return;
    }
    if (auto point = ReadPoint(context, text)) state.baselinePoints->push_back(point);
}

}  // namespace tesl
