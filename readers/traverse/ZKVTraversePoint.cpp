#include <tessaline/readers/traverse/ZKVTraversePoint.h>

#include <optional>
#include <string_view>

#include <tessaline/core/errors/Guarded.h>
#include <tessaline/core/files/LineReader.h>
#include <tessaline/core/parse/MeasureParsers.h>
#include <tessaline/core/parse/NumericParsers.h>
#include <tessaline/core/parse/TextFields.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/readers/fixedcolumn/LineFailure.h>

namespace tesl {
namespace {

constexpr Long kGroupLines = 4;

// A line of blanks alone, or of dashes with blanks at most around them: the spacing and rules
// a report puts between point groups, which cost no point wherever they fall.
bool SeparatesGroups(std::string_view line) {
    const std::string_view text = TrimBlanks(line);
    return text.find_first_not_of('-') == std::string_view::npos;
}

}  // namespace

Ref<ZKVTraversePoint> ZKVTraversePoint::Create() {
    return MakeRef<ZKVTraversePoint>();
}

Boolean ZKVTraversePoint::IsPointHeader(const Text& line) {
    const std::string_view lead = std::string_view(line).substr(0, 5);
    return lead.find('(') == 0 && lead.find(')') == 4;
}

ZKVTraversePoint::Group ZKVTraversePoint::InitFromFileHandle(const Ref<IMonitor>& monitor, LineReader& file) {
    monitor_ = monitor.weak();
    std::optional<TextLine> line = file.NextLine();
    Long skippedLines = 0;
    for (; line && SeparatesGroups(line->text); line = file.NextLine()) ++skippedLines;
    if (!line || !IsPointHeader(line->text)) return Group::None;
    monitor->put_LineNumber(monitor->LineNumber() + skippedLines);
    bool failed = false;
    for (Long groupLine = 1; groupLine <= kGroupLines; ++groupLine) {
        if (groupLine > 1 && !(line = file.NextLine())) break;
        // The group's other lines are still read, so that their own problems are reported too.
        const bool read = ReadOrQueueFailure(monitor, "Tesl.ZKVTraversePoint.InitFromFileHandle",
                                             [&] { ReadGroupLine(groupLine, line->text, monitor); });
        failed = failed || !read;
        monitor->put_LineNumber(monitor->LineNumber() + 1);
    }
    return failed ? Group::Failed : Group::Read;
}

void ZKVTraversePoint::ReadGroupLine(Long groupLine, const Text& line, const Ref<IMonitor>& monitor) {
    switch (groupLine) {
        case 1:
            // Until a station line is read, a station problem is the point's: it names the
            // line where the point's group starts, a line the user can open.
            stationLine_ = monitor->LineNumber();
            traversePointId_ = ParseLong(monitor, FixedColumns(line, 2, 3), "");
            altName_ = GetFixedField(line, 6, 40);
            backGeodeticAzimuth_ = ParseAngle(monitor, FixedColumns(line, 47, 18), "");
            scaleFactor_ = ParseDouble(monitor, FixedColumns(line, 68, 14), "");
            convergence_ = ParseAngle(monitor, FixedColumns(line, 85, 13), "");
            break;
        case 2:
            stationText_ = GetFixedField(line, 1, 13);
            stationLine_ = monitor->LineNumber();
            adjustedAngle_ = ParseAngle(monitor, FixedColumns(line, 16, 11), "");
            adjustedDistance_ = ParseDouble(monitor, FixedColumns(line, 30, 14), "");
            forwardGeodeticAzimuth_ = ParseAngle(monitor, FixedColumns(line, 47, 18), "");
            planeDistance_ = ParseDouble(monitor, FixedColumns(line, 68, 14), "");
            planeAzimuth_ = ParseAngle(monitor, FixedColumns(line, 85, 13), "");
            northing_ = ParseDouble(monitor, FixedColumns(line, 100, 15), "");
            easting_ = ParseDouble(monitor, FixedColumns(line, 116, 16), "");
            break;
        case 3:
            measuredAngle_ = ParseAngle(monitor, FixedColumns(line, 16, 11), "");
            measuredDistance_ = ParseDouble(monitor, FixedColumns(line, 30, 14), "");
            latitude_ = ParseAngle(monitor, FixedColumns(line, 100, 15), "");
            longitude_ = ParseAngle(monitor, FixedColumns(line, 116, 16), "");
            break;
        default:
            // The fourth line of a group carries nothing the model keeps.
            break;
    }
}

Double ZKVTraversePoint::Station() {
    // "12+50.00" is 1250 and "1+ 5.00" is 105: the plus and equals signs go, blanks are zeros.
    Text digits;
    for (char c : stationText_) {
        if (c == '+' || c == '=') continue;
        digits += c == ' ' ? '0' : c;
    }
    const Ref<IMonitor> monitor(monitor_.lock());
    if (!monitor) return ParseDouble(monitor, digits.substr(0, 15), "");
    // Read long after the file, the station is still reported at its own line, never at the
    // one the reader stopped after; the reader's line stays as it was.
    const Long readerLine = monitor->LineNumber();
    monitor->put_LineNumber(stationLine_);
    struct Restore {
        const Ref<IMonitor>& monitor;
        Long line;
        ~Restore() { monitor->put_LineNumber(line); }
    } restore{monitor, readerLine};
    return ParseDouble(monitor, digits.substr(0, 15), "");
}

Text ZKVTraversePoint::StationName() {
    return guarded({"ITraversePoint_StationName", "ZKVTraversePoint", TopLevel, DisplayErrorDialog}, Text{},
                   [&] { return stationText_; });
}

}  // namespace tesl
