#include <tessaline/readers/txb830/TXB830CrossSection.h>

#include <algorithm>
#include <optional>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/Quoted.h>
#include <tessaline/core/errors/PropogateError.h>
#include <tessaline/core/errors/Severity.h>
#include <tessaline/core/geometry/PlaneHelpers.h>
#include <tessaline/core/parse/NumericParsers.h>
#include <tessaline/core/parse/ValueRange.h>
#include <tessaline/core/parse/TextFields.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/automation/DateText.h>
#include <tessaline/readers/lookup/CodeDictionary.h>
#include <tessaline/readers/fixedcolumn/BlockLines.h>
#include <tessaline/readers/fixedcolumn/LineFailure.h>
#include <tessaline/readers/txb830/TXB830RecordType.h>
#include <tessaline/readers/txb830/TXB830Survey.h>
#include <tessaline/readers/txb830/TXB830SurveyPoint.h>

namespace tesl {
namespace {

const Text kSource = "Tesl.TXB830CrossSection.InitCrossSection";
// Only data lines this long are read: the coordinates start in this last column.
constexpr std::size_t kDataLineLength = 81;
// An offset of this value ends the points of its line.
constexpr Double kEndOfPoints = 9999999;
constexpr std::size_t kSlotsPerLine = 4;

// The first columns of a data line's slot k (from 0): offset, elevation and code.
constexpr Long SlotOffsetColumn(std::size_t k) { return static_cast<Long>(13 + 17 * k); }
constexpr Long SlotElevationColumn(std::size_t k) { return static_cast<Long>(20 + 17 * k); }
constexpr Long SlotCodeColumn(std::size_t k) { return static_cast<Long>(27 + 17 * k); }

// How many slots of a data line hold any text in their offset, elevation or code before the
// offset that ends its points; read silently, as only the count is wanted.
Long SlotsWithText(const Text& line) {
    Long count = 0;
    for (std::size_t k = 0; k < kSlotsPerLine; ++k) {
        const Text offset = FixedColumns(line, SlotOffsetColumn(k), 7);
        if (TryToDouble(offset) == kEndOfPoints) break;
        if (!TrimBlanks(offset).empty() || !GetFixedField(line, SlotElevationColumn(k), 7).empty() ||
            !GetFixedField(line, SlotCodeColumn(k), 3).empty()) {
            ++count;
        }
    }
    return count;
}

// Up to count characters from the start or from the end of the text.
Text Left(const Text& text, std::size_t count) { return text.substr(0, count); }
Text Right(const Text& text, std::size_t count) { return text.substr(text.size() - std::min(count, text.size())); }

// An azimuth written DDDMMSS.s (whole degrees in characters 1 to 3, whole minutes in 4 and 5,
// seconds from 6 on) in decimal degrees rounded to 3 decimals; nothing when a part is no number.
std::optional<Double> ParseDmsAzimuth(const Text& text) {
    const auto degrees = TryToDouble(Left(text, 3));
    const auto minutes = TryToDouble(text.size() > 3 ? text.substr(3, 2) : Text{});
    const auto seconds = TryToDouble(text.size() > 5 ? text.substr(5, 6) : Text{});
    if (!degrees || !minutes || !seconds) return std::nullopt;
    return RoundDecimals(*degrees + *minutes / 60 + *seconds / 3600, 3);
}

// Where a field stands, as a message names it: "A01 record, column 81".
Text TxbFieldPlace(std::string_view record, std::size_t start) {
    return Text(record) + " record, column " + FormatLong(static_cast<Long>(start));
}

// An elevation of a reading (A02) record, (start, length): nothing when the field is no number,
// which is passed over without a word, or lies beyond the bound, which is reported.
std::optional<Double> ReadingElevation(const Ref<IMonitor>& monitor, const Text& line, std::size_t start,
                                       std::size_t length, std::string_view name) {
    const Text written = GetFixedField(line, static_cast<Long>(start), static_cast<Long>(length));
    const std::optional<Double> value = TryToDouble(written);
    if (!value || !WithinRangeOrReported(monitor, *value, name, written, [&] { return TxbFieldPlace("A02", start); })) {
        return std::nullopt;
    }
    return value;
}

// A reading's time of 3 or 4 digits as h:mm or hh:mm.
Text TimeText(const Text& time) {
    return time.size() == 3 ? Left(time, 1) + ":" + Right(time, 2) : Left(time, 2) + ":" + Right(time, 2);
}

// ParseDouble of the field (start, length) of a record, bounded: the out-of-range message names
// the record and the field's first column.
Double ParseTxbBoundedField(const Ref<IMonitor>& monitor, const Text& line, std::string_view record,
                            std::size_t start, std::size_t length, std::string_view label, std::string_view name) {
    const Text written = FixedColumns(line, static_cast<Long>(start), static_cast<Long>(length));
    return ParseBoundedDouble(monitor, written, label, name, [&] { return TxbFieldPlace(record, start); });
}

// The distance of p from the line through a and b, which are apart; the side of the line is
// not kept.
Double DistanceFromLine(PlanePoint a, PlanePoint b, PlanePoint p) {
    const PlanePoint foot = PointOnLine(a, b, ProjectionParameter(a, b, p));
    return PointDistance(foot.x, foot.y, p.x, p.y);
}

}  // namespace

Ref<TXB830CrossSection> TXB830CrossSection::Create() { return MakeRef<TXB830CrossSection>(); }

Ref<ISurveyPointIterator> TXB830CrossSection::Points() {
    auto points = TXB830SurveyPointIterator::Create();
    points->InitPoints(points_);
    return points;
}

void TXB830CrossSection::InitCrossSection(const Text& block, const Ref<TXB830Survey>& reader) {
    points_ = std::make_shared<TXB830SurveyPointIterator::List>();
    sectionDate_ = reader->SurveyDate();
    verticalDatum_ = reader->VerticalDatum();
    epoch_ = reader->Epoch();
    for (const Text& line : SplitBlockLines(block)) ReadLine(line, reader);
}

void TXB830CrossSection::ReadLine(const Text& line, const Ref<TXB830Survey>& reader) {
    reader->put_LineNumber(reader->LineNumber() + 1);
    if (const std::size_t tab = line.find('\t'); tab != Text::npos) {
        const Text column = FormatLong(static_cast<Long>(tab + 1));
        Report(reader, SeverityWarning, "TXB830 files may not contain tabs. Tab found in column " + column + ".");
    }
    const Text type = RecordTypeOf(line);
    if (type == "A01") {
        if (!ReadOrQueueFailure(reader, kSource, [&] { ReadSectionLine(line, reader); })) LoseSection();
    } else if (type == "A02") {
        ReadReading(line, reader);
    } else if (line.size() >= kDataLineLength) {
        ReadDataLine(line, reader);
    } else if (const Long points = SlotsWithText(line); points > 0) {
        Report(reader, SeverityError,
               "Data line ends before column 81, where its coordinates start: " + FormatLong(points) +
                   (points == 1 ? " point" : " points") + " not read.");
    }
}

void TXB830CrossSection::LoseSection() {
    lost_ = true;
    points_->clear();
}

void TXB830CrossSection::ReadSectionLine(const Text& line, const Ref<IMonitor>& monitor) {
    const Text azimuth = GetFixedField(line, 36, 12);
    if (const auto degrees = ParseDmsAzimuth(azimuth)) {
        geodeticAzimuth_ = *degrees;
    } else {
        geodeticAzimuth_ = UndefinedValue;
        Report(monitor, SeverityError,
               "Invalid Azimuth. Azimuth should be written as DDDMMSS.s starting in column 36 : " +
                   QuoteField(azimuth));
    }
    station_ = ParseTxbBoundedField(monitor, line, "A01", 45, 12, "Station Parse Error", "Station");
    altName_ = GetFixedField(line, 64, 12);
    startX_ = ParseTxbBoundedField(monitor, line, "A01", 81, 12, "Start Coordinate Parse Error", "Start X");
    startY_ = ParseTxbBoundedField(monitor, line, "A01", 93, 12, "Start Coordinate Parse Error", "Start Y");
    stopX_ = ParseTxbBoundedField(monitor, line, "A01", 105, 12, "Stop Coordinate Parse Error", "Stop X");
    stopY_ = ParseTxbBoundedField(monitor, line, "A01", 117, 12, "Stop Coordinate Parse Error", "Stop Y");
    // An end that did not read would measure the points, and point the line, from the no-value
    // marker near the grid's origin, so such a line measures nothing, as one whose ends coincide,
    // and has no azimuth. A section line too long to measure fails here, at its own record, not
    // at every data line.
    const bool endsRead = startX_ != UndefinedValue && startY_ != UndefinedValue && stopX_ != UndefinedValue &&
                          stopY_ != UndefinedValue;
    gridAzimuth_ = endsRead ? RoundDecimals(CalculateAzimuth(startX_, startY_, stopX_, stopY_), 3) : UndefinedValue;
    noLine_ = !endsRead || DistanceSquared(startX_, startY_, stopX_, stopY_) == 0;
}

void TXB830CrossSection::ReadReading(const Text& line, const Ref<IMonitor>& monitor) {
    const Text benchmarkName = GetFixedField(line, 18, 25);
    const Text gageName = GetFixedField(line, 71, 6);
    const Text prefix = GetFixedField(line, 1, 18);
    if (!benchmarkName.empty()) {
        benchmark_ = QJVerticalControl::Create();
        benchmark_->put_Name(benchmarkName);
        if (const auto elevation = ReadingElevation(monitor, line, 54, 6, "Measured Elevation")) {
            benchmark_->put_MeasuredElevation(*elevation);
        }
        benchmark_->put_Permanent(prefix.find("PBM:") != Text::npos);
        benchmark_->put_VerticalDatum(verticalDatum_);
        benchmark_->put_Epoch(epoch_);
    }
    if (!gageName.empty()) {
        gage_ = QJGage::Create();
        gage_->put_Name(gageName);
    }
    if (const auto waterSurface = ReadingElevation(monitor, line, 86, 7, "Water Surface Elevation")) {
        waterSurfaceElevation_ = *waterSurface;
        if (gage_) gage_->put_WaterSurfaceElevation(*waterSurface);
    }
    const Text date = GetFixedField(line, 101, 11);
    if (!IsDateText(date)) return;
    const Text time = GetFixedField(line, 120, 4);
    const Text dateTime = IsNumeric(time) ? date + " " + TimeText(time) : date;
    std::optional<Date> reading = ToDate(dateTime);
    if (!reading) {
        Report(monitor, SeverityError,
               "Invalid date and time of reading : " + QuoteField(dateTime) + ". The date is used alone.");
        reading = ToDate(date);
    }
    sectionDate_ = *reading;
    if (gage_) gage_->put_MeasurementDate(sectionDate_);
}

void TXB830CrossSection::ReadDataLine(const Text& line, const Ref<TXB830Survey>& reader) {
    struct PointSlot {
        Double offset;
        Double elevation;
        Text code;
    };
    const Ref<IMonitor> monitor(reader);
    std::vector<PointSlot> slots;
    for (std::size_t k = 0; k < kSlotsPerLine; ++k) {
        const Double offset =
            ParseTxbBoundedField(monitor, line, "data", SlotOffsetColumn(k), 7, "Offset Parse Error", "Offset");
        if (offset == kEndOfPoints) break;
        const Double elevation = ParseTxbBoundedField(monitor, line, "data", SlotElevationColumn(k), 7,
                                                      "Elevation Parse Error", "Elevation");
        slots.push_back({offset, elevation, GetFixedField(line, SlotCodeColumn(k), 3)});
    }
    if (noLine_ && !lost_ && !slots.empty()) {
        Report(monitor, SeverityError,
               "Lateral offsets undefined: the section line's start and stop points coincide or did not read, or "
               "no A01 record comes before this line.");
    }
    for (std::size_t j = 0; j < slots.size(); ++j) {
        const Double easting =
            ParseTxbBoundedField(monitor, line, "data", 81 + 24 * j, 12, "Easting Parse Error", "Easting");
        const Double northing =
            ParseTxbBoundedField(monitor, line, "data", 93 + 24 * j, 12, "Northing Parse Error", "Northing");
        // Every slot takes its id, kept or not, so that one bad value renumbers no other point.
        const Long id = reader->CurrentPID();
        reader->put_CurrentPID(id + 1);
        // A value that did not read has been reported; the point would stand at the marker.
        if (lost_ || easting == UndefinedValue || northing == UndefinedValue || slots[j].elevation == UndefinedValue) {
            continue;
        }
        Double lateral = UndefinedValue;
        const bool placed = noLine_ || ReadOrQueueFailure(monitor, kSource, [&] {
            lateral = DistanceFromLine({startX_, startY_}, {stopX_, stopY_}, {easting, northing});
        });
        if (!placed) continue;
        auto point = TXB830SurveyPoint::Create();
        point->InitSurveyPoint(id, easting, northing, slots[j].elevation, slots[j].code,
                               LookupCodeDescription(slots[j].code, reader->CodeDictionary()), slots[j].offset,
                               lateral);
        points_->push_back(point);
    }
}

void TXB830CrossSection::Report(const Ref<IMonitor>& monitor, Long severity, const Text& description) {
    PropogateError(monitor->errorQueue(), monitor->Filename(), kErrInvalidDataRecord, severity, kSource,
                   monitor->LineNumber(), description);
}

}  // namespace tesl
