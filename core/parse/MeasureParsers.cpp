/*
 * Reads stations, angles and coordinate pairs by stripping or cutting the text and handing the
 * pieces to ParseDouble, which reports a piece that is no number. The failure values differ: an
 * angle of the wrong shape gives 0, while a bad station or coordinate gives UndefinedValue.
 */
#include <tessaline/core/parse/MeasureParsers.h>

#include <tessaline/core/errors/Quoted.h>
#include <algorithm>
#include <vector>

#include <tessaline/core/parse/NoValue.h>
#include <tessaline/core/parse/NumericParsers.h>
#include <tessaline/core/parse/TextFields.h>
#include <tessaline/platform/automation/CheckedMath.h>
#include <tessaline/platform/automation/Conversions.h>

namespace tesl {
namespace {

Text Without(Text text, const Text& characters) {
    std::erase_if(text, [&](char c) { return characters.find(c) != Text::npos; });
    return text;
}

// Every piece between separators, the empty ones included.
std::vector<Text> Split(const Text& text, char separator) {
    // There is at least one piece, even for an empty text: "" gives one empty piece and "5--7" cut
    // at '-' gives "5", "" and "7". ParseAngle and CoordinatePairTexts count on the empty ones to
    // judge the shape.
    std::vector<Text> pieces;
    std::size_t start = 0;
    for (std::size_t end = text.find(separator); end != Text::npos; end = text.find(separator, start)) {
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace

Double ParseStation(const Ref<IMonitor>& monitor, const Text& value, const Text& label) {
    Text station = value;
    // "12+50.00" loses its ".00" and then the '+', leaving "1250"; "12+50.25" keeps its decimals
    // and becomes "1250.25".
    if (station.size() >= 3 && station.ends_with(".00")) station.resize(station.size() - 3);
    return ParseDouble(monitor, Without(station, " +="), label);
}

Double ParseAngle(const Ref<IMonitor>& monitor, const Text& value, const Text& label) {
    Text angle = Without(value, " ");
    if (angle.empty()) {
        monitor->AppendError(label + ": No value specified for angular attribute.");
        return 0.0;
    }
    std::vector<Text> parts = Split(angle, '-');
    // Every part but the last is tested: with exactly three parts, bad seconds are left to
    // ParseDouble, which reports them and counts them as UndefinedValue. The test is
    // ParseDouble's own, so a part too large for a double fails it here too.
    bool written = parts.size() >= 3 && std::all_of(parts.begin(), parts.end() - 1, [](const Text& part) {
                       return TryToDouble(part).has_value();
                   });
    if (!written) {
        monitor->AppendError(label + ": Invalid Angle - angle should be written as three numbers separated by dashes : " +
                             QuoteField(angle));
        return 0.0;
    }
    Double degrees = ParseDouble(monitor, parts[0], label);
    Double minutes = ParseDouble(monitor, parts[1], label);
    Double seconds = ParseDouble(monitor, parts[2], label);
    // "45-30-36" gives 45 + 30/60 + 36/3600 = 45.51. Seconds that did not parse come in as 0.0001
    // and add less than 0.00000003 degrees, so the result stays close to degrees and minutes
    // alone.
    return CheckedAdd(CheckedAdd(degrees, CheckedDiv(minutes, 60.0)), CheckedDiv(seconds, 3600.0));
}

std::array<Double, 2> ParseCoordinatePair(const Ref<IMonitor>& monitor, const Text& text, Text& label) {
    // The label grows before anything is checked, on success too, so a caller that passes the same
    // variable again gets a second text appended.
    label = label + " : " + QuoteField(text);
    const std::vector<Text> parts = CoordinatePairTexts(text);
    if (parts.size() != 2) {
        monitor->AppendError(label);
        return {UndefinedValue, UndefinedValue};
    }
    std::array<Double, 2> pair{};
    // Parsed in the order written, so messages follow the text, but stored crosswise: "100,200"
    // gives {200, 100}.
    pair[1] = ParseDouble(monitor, parts[0], label);
    pair[0] = ParseDouble(monitor, parts[1], label);
    return pair;
}

std::vector<Text> CoordinatePairTexts(const Text& text) {
    std::vector<Text> parts = Split(text, ',');
    // "100 200" has no comma and gives one piece, so it is cut again at the blanks. "100," already
    // counts as two pieces, and its empty second one is left for ParseDouble to report.
    if (parts.size() != 2) parts = SplitNonEmpty(text, " ");
    return parts;
}

}  // namespace tesl
