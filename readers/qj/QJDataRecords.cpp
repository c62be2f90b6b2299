#include <tessaline/readers/qj/QJDataRecords.h>

#include <algorithm>
#include <string_view>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/Quoted.h>
#include <tessaline/core/errors/Severity.h>
#include <tessaline/core/parse/NumericParsers.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/readers/qj/QJAreaRecords.h>
#include <tessaline/readers/qj/QJFailures.h>
#include <tessaline/core/parse/ValueRange.h>

namespace tesl {
namespace {

constexpr const char* kProcedure = "DispatchDataRecord";
constexpr std::size_t kDataPointValues = 4;
constexpr std::size_t kRecordCodeLength = 4;

void Report(const QJRecordContext& context, const Text& message) {
    context.Report(kErrInvalidDataRecord, SeverityError, kProcedure, message);
}

// The values of a data line as views into it: the first four, and how many there are. The
// values are the line's comma-separated fields, empty ones included; with fewer than four of
// them, its non-empty blank-separated pieces. The code is the values after the fourth joined
// by their separator.
struct PointValues {
    std::string_view values[kDataPointValues];
    std::size_t count = 0;
    Text code;
};

// The comma fields: every field counts, and the code is the rest of the line after the
// fourth comma, which is exactly those fields joined by commas.
void SplitAtCommas(std::string_view line, PointValues& split) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        if (split.count == kDataPointValues) {
            split.code = line.substr(start);
            ++split.count;
            return;
        }
        split.values[split.count++] = line.substr(start, comma == std::string_view::npos ? comma : comma - start);
        if (comma == std::string_view::npos) return;
        start = comma + 1;
    }
}

void SplitAtBlanks(std::string_view line, PointValues& split) {
    split.count = 0;
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        if (end > start) {
            const std::string_view piece = line.substr(start, end - start);
            if (split.count < kDataPointValues) {
                split.values[split.count] = piece;
            } else {
                if (split.count > kDataPointValues) split.code += ' ';
                split.code.append(piece);
            }
            ++split.count;
        }
        start = end + 1;
    }
}

// Reads a data line into the point; false, reported, when the line cannot be a point.
bool ReadDataPoint(const QJRecordContext& context, std::string_view line, QJSurveyPoint& point) {
    PointValues split;
    SplitAtCommas(line, split);
    if (split.count < kDataPointValues) SplitAtBlanks(line, split);
    if (split.count < kDataPointValues) {
        Report(context, "Coordinate has less than the minimum # of attributes :" + QuoteLine(line));
        return false;
    }
    const std::string_view* values = split.values;
    const char* const nonNumeric[] = {"Non-Numeric Northing Value in Coordinate:",
                                      "Non-Numeric Easting Value in Coordinate:",
                                      "Non-Numeric Elevation Value in Coordinate:"};
    NumericText numbers[kDataPointValues];
    for (std::size_t i = 1; i < kDataPointValues; ++i) {
        numbers[i] = ReadNumeric(values[i]);
        if (!numbers[i].numeric) {
            Report(context, nonNumeric[i - 1] + QuoteLine(line));
            return false;
        }
    }
    const char* const valueNames[] = {"Northing", "Easting", "Elevation"};
    for (std::size_t i = 1; i < kDataPointValues; ++i) {
        if (numbers[i].value && IsOutOfRange(*numbers[i].value)) {
            Report(context, OutOfRangeMessage(valueNames[i - 1], values[i], "Coordinate:" + QuoteLine(line)));
            return false;
        }
    }
    QJSurveyState& state = context.state;
    const SharedPointCode code =
        split.count > kDataPointValues ? state.pointCodes.Find(split.code, state.codes) : nullptr;
    const Ref<IMonitor>& monitor = context.monitor;
    // A numeric value read already; one beyond a double's range is parsed again for its report.
    const auto coordinate = [&](std::size_t i, std::string_view label) {
        return numbers[i].value ? *numbers[i].value : ParseDouble(monitor, values[i], label);
    };
    const Double x = coordinate(2, "Invalid Data Record X Coordinate");
    const Double y = coordinate(1, "Invalid Data Record Y Coordinate");
    const Double z = coordinate(3, "Invalid Data Record Z Coordinate");
    point.Initialize(values[0], x, y, z, state.verticalAdjustment, code, UndefinedValue, UndefinedValue);
    return true;
}

// The record code that a data line holds where a record would start: the line is data only
// because tabs stood before the code, and the tabs are blanks by now (the reader trims blanks,
// not tabs, so a blank at a data line's start was a tab). The code is "#", a letter and what
// follows up to the first blank, at most four characters; empty for any other line.
std::string_view RecordCodeAfterTab(std::string_view line) {
    if (line.empty() || line.front() != ' ') return {};
    const std::string_view start = TrimBlanks(line);
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (start.size() < 2 || start[0] != '#' || !isLetter(start[1])) return {};
    return start.substr(0, std::min(start.find(' '), kRecordCodeLength));
}

// A described feature takes the description collected before its first point.
template <class Feature>
void TakeDescription(Feature& feature, StringBuilder& collector) {
    if (collector.IsEmpty()) return;
    feature.put_Description(collector.ToString());
    collector.Clear();
}

void AddPoint(const QJRecordContext& context, const Ref<QJSurveyPoint>& point, std::string_view line) {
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

void DispatchDataRecord(const QJRecordContext& context, const Text& block, std::span<const Long> lineNumbers) {
    const Ref<IMonitor>& monitor = context.monitor;
    const Long blockLine = monitor->LineNumber();
    const std::string_view lines = block;
    std::size_t start = 0;
    std::size_t index = 0;
    for (std::size_t end = lines.find("\r\n"); end != std::string_view::npos; end = lines.find("\r\n", start)) {
        const std::string_view line = lines.substr(start, end - start);
        start = end + 2;
        const Long lineNumber = index < lineNumbers.size() ? lineNumbers[index] : blockLine;
        ++index;
        monitor->put_LineNumber(lineNumber);
        // A point that fails all the same (its values are bounded, so nothing should overflow)
        // is left out, reported at its line like the line's other problems.
        Settled(context, lineNumber, kProcedure, [&] {
            // Read as a point, such a line would be one made of the record's values.
            const std::string_view code = RecordCodeAfterTab(line);
            if (!code.empty()) {
                Report(context, "Record code " + Text(code) +
                                    " after a tab, a record must start its line, line not read : " +
                                    QuoteLine(TrimBlanks(line)));
                return;
            }
            const Ref<QJSurveyPoint>& point = context.state.linePoint;
            if (!ReadDataPoint(context, line, *point)) return;
            if (point->X() == UndefinedValue || point->Y() == UndefinedValue || point->Z() == UndefinedValue) {
                Report(context, "Non-Numeric Value in Coordinate");
                return;
            }
            AddPoint(context, point, line);
        });
    }
    monitor->put_LineNumber(blockLine);
}

}  // namespace tesl
