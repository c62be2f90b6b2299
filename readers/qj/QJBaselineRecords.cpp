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

namespace tesl {
namespace {

constexpr std::size_t kPointValues = 3;

// The point of the record, or no object when it has too few values or one is no number.
Ref<QJBaselinePoint> ReadPoint(const Text& text) {
    const std::vector<Text> commaTokens = SplitFields(text, ",");
    const std::vector<Text> blankTokens = SplitNonEmpty(text, " ");
    const std::vector<Text>& tokens = blankTokens.size() > commaTokens.size() ? blankTokens : commaTokens;
    if (tokens.size() < kPointValues) return nullptr;
    const std::optional<Double> easting = TryToDouble(tokens[0]);
    const std::optional<Double> northing = TryToDouble(tokens[1]);
    const std::optional<Double> station = TryToDouble(tokens[2]);
    if (!easting || !northing || !station) return nullptr;
    auto point = QJBaselinePoint::Create();
    point->Initialize(*easting, *northing, *station, JoinTokens(tokens, kPointValues, " "));
    return point;
}

}  // namespace

void DispatchBaselineRecord(const QJRecordContext& context, const Text& code, const Text& text) {
    QJSurveyState& state = context.state;
    if (code == "00") {
        state.baselineFileName = text;
        return;
    }
    if (auto point = ReadPoint(text)) {
        state.baselinePoints->push_back(point);
    } else {
        context.Report(kErrInvalidDataRecord, SeverityError, "DispatchBaselineRecord",
                       "Invalid Baseline Point data record :" + QuoteField(text));
    }
}

}  // namespace tesl
