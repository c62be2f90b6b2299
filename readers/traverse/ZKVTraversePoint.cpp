#include <tessaline/readers/traverse/ZKVTraversePoint.h>

#include <optional>
#include <string_view>
#include <utility>

#include <tessaline/core/errors/Guarded.h>
#include <tessaline/core/errors/Quoted.h>
#include <tessaline/core/files/LineReader.h>
#include <tessaline/core/parse/MeasureParsers.h>
#include <tessaline/core/parse/NumericParsers.h>
#include <tessaline/core/parse/TextFields.h>
#include <tessaline/core/parse/ValueRange.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/readers/fixedcolumn/LineFailure.h>
#include <tessaline/readers/traverse/TraverseGroupLines.h>

namespace tesl {
namespace {

constexpr Long kGroupLines = 4;

// The station text as a number reads it: "12+50.00" is 1250 and "1+ 5.00" is 105, the plus
// and equals signs gone and blanks made zeros.
Text TraverseStationDigits(const Text& stationText) {
    Text digits;
    for (char c : stationText) {
        if (c == '+' || c == '=') continue;
        digits += c == ' ' ? '0' : c;
    }
    return digits.substr(0, 15);
}

// Where a value of the line beyond any survey's is said to stand: the line itself, as the
// reader's other messages quote it.
Text TraverseValuePlace(const Text& line) { return QuoteLine(TrimBlanks(line)); }

// A field of the line as its parser reads it; one beyond any survey's is reported and read as a
// text the parser rejects, whose result is given as unread.
template <class Parse>
Double ReadBoundedTraverseField(const Ref<IMonitor>& monitor, const Text& line, Long start, Long length,
                                std::string_view name, Double unread, Parse parse) {
    const Text written = FixedColumns(line, start, length);
    const Double value = parse(monitor, written, "");
    const auto place = [&] { return TraverseValuePlace(line); };
    return WithinRangeOrReported(monitor, value, name, written, place) ? value : unread;
}

}  // namespace

Ref<ZKVTraversePoint> ZKVTraversePoint::Create() {
    return MakeRef<ZKVTraversePoint>();
}

Boolean ZKVTraversePoint::IsPointHeader(const Text& line) {
    const std::string_view lead = std::string_view(line).substr(0, 5);
    return lead.find('(') == 0 && lead.find(')') == 4;
}

Boolean ZKVTraversePoint::InitFromFileHandle(const Ref<IMonitor>& monitor, const TextLine& header, LineReader& file,
                                             std::optional<TextLine>& nextHeader) {
    monitor_ = monitor.weak();
    monitor->put_LineNumber(header.number);
    std::optional<TextLine> line = header;
    bool failed = false;
    Long groupLine = 1;
    for (; groupLine <= kGroupLines; ++groupLine) {
        if (groupLine > 1 && !(line = file.NextLine())) break;
        if (groupLine > 1 && groupLine < kGroupLines && IsPointHeader(line->text)) {
            // A header copied twice, or a group whose lines went missing: the header starts the
            // next group, which then reads whole, rather than being read as this group's line.
            nextHeader = std::move(*line);
            break;
        }
        if (groupLine == kGroupLines) {
            ReadSeparator(*line, *monitor, nextHeader);
        } else {
            // The group's other lines are still read, so that their own problems are reported too.
            const bool read = ReadOrQueueFailure(monitor, "Tesl.ZKVTraversePoint.InitFromFileHandle",
                                                 [&] { ReadGroupLine(groupLine, line->text, monitor); });
            failed = failed || !read;
        }
        monitor->put_LineNumber(monitor->LineNumber() + 1);
    }
    if (groupLine <= kGroupLines) {
        // Reported where the point starts, the line the user can open to see what is missing.
        const Long readerLine = monitor->LineNumber();
        monitor->put_LineNumber(header.number);
        const Text cause = nextHeader ? "the next point group starts after " : "the file ends after ";
        monitor->AppendError("Traverse point group cut short, " + cause + FormatLong(groupLine - 1) + " of its " +
                             FormatLong(kGroupLines) + " lines : " + QuotedTraversePointName(header.text));
        monitor->put_LineNumber(readerLine);
    }
    return !failed;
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
            ReadStationLine(line, monitor);
            break;
        default:
            ReadMeasuredLine(line, monitor);
            break;
    }
}

// A separator that is missing or mistyped costs no point, but a note typed inside the group
// shifts its lines, so that the group's last line stands here: it is reported rather than
// passed over.
void ZKVTraversePoint::ReadSeparator(TextLine& line, IMonitor& monitor, std::optional<TextLine>& nextHeader) {
    if (IsTraverseGroupSeparator(line.text)) return;
    if (IsPointHeader(line.text)) {
        monitor.AppendError("Separator line missing before traverse point group : " +
                            QuotedTraversePointName(line.text));
        nextHeader = std::move(line);
        return;
    }
    monitor.AppendError("Unrecognized traverse point group separator, line not read : " +
                        QuoteLine(TrimBlanks(line.text)));
}

void ZKVTraversePoint::ReadStationLine(const Text& line, const Ref<IMonitor>& monitor) {
    stationText_ = GetFixedField(line, 1, 13);
    stationLine_ = monitor->LineNumber();
    // A station that does not parse is reported whenever it is read; one beyond any survey's
    // parses, so it is reported here, once.
    const std::optional<Double> station = TryToDouble(TraverseStationDigits(stationText_));
    stationOutOfRange_ =
        station && !WithinRangeOrReported(monitor, *station, "Station", stationText_,
                                          [&] { return TraverseValuePlace(line); });
    adjustedAngle_ = ParseAngle(monitor, FixedColumns(line, 16, 11), "");
    adjustedDistance_ = ParseDouble(monitor, FixedColumns(line, 30, 14), "");
    forwardGeodeticAzimuth_ = ParseAngle(monitor, FixedColumns(line, 47, 18), "");
    planeDistance_ = ParseDouble(monitor, FixedColumns(line, 68, 14), "");
    planeAzimuth_ = ParseAngle(monitor, FixedColumns(line, 85, 13), "");
    northing_ = ReadBoundedTraverseField(monitor, line, 100, 15, "Northing", UndefinedValue, ParseDouble);
    easting_ = ReadBoundedTraverseField(monitor, line, 116, 16, "Easting", UndefinedValue, ParseDouble);
}

void ZKVTraversePoint::ReadMeasuredLine(const Text& line, const Ref<IMonitor>& monitor) {
    measuredAngle_ = ParseAngle(monitor, FixedColumns(line, 16, 11), "");
    measuredDistance_ = ParseDouble(monitor, FixedColumns(line, 30, 14), "");
    // An angle that cannot be read is 0.
    latitude_ = ReadBoundedTraverseField(monitor, line, 100, 15, "Latitude", 0, ParseAngle);
    longitude_ = ReadBoundedTraverseField(monitor, line, 116, 16, "Longitude", 0, ParseAngle);
}

Double ZKVTraversePoint::Station() {
    if (stationOutOfRange_) return UndefinedValue;
    const Text digits = TraverseStationDigits(stationText_);
    const Ref<IMonitor> monitor(monitor_.lock());
    if (!monitor) return ParseDouble(monitor, digits, "");
    // Read long after the file, the station is still reported at its own line, never at the
    // one the reader stopped after; the reader's line stays as it was.
    const Long readerLine = monitor->LineNumber();
    monitor->put_LineNumber(stationLine_);
    struct Restore {
        const Ref<IMonitor>& monitor;
        Long line;
        ~Restore() { monitor->put_LineNumber(line); }
    } restore{monitor, readerLine};
    return ParseDouble(monitor, digits, "");
}

Text ZKVTraversePoint::StationName() {
    return guarded({"ITraversePoint_StationName", "ZKVTraversePoint", TopLevel, DisplayErrorDialog}, Text{},
                   [&] { return stationText_; });
}

}  // namespace tesl
