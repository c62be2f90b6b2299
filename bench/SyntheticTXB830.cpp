#include <algorithm>
#include <iterator>

#include "bench/FixedColumnHeader.h"
#include "bench/FixedColumnLine.h"
#include "bench/SyntheticField.h"
#include "bench/SyntheticSurvey.h"

namespace tesl {
namespace {

constexpr Long kSlotsPerLine = 4;

// Sections of a real file differ in size; these average the common 50 points. A section of
// a multiple of four points needs a line of its own to close it, the others close it in
// the slot after their last point.
constexpr Long kSectionSizes[] = {48, 50, 52, 50};
constexpr Long kSizeCycle = std::size(kSectionSizes);

FixedColumnLine TXB830Record(Long section, const char* type) {
    FixedColumnLine line;
    line.At(1, "XS%05d", section + 1).At(9, "%s", type);
    return line;
}

void WriteSectionLine(SurveyText& out, Long section) {
    const double northing = SectionNorthing(section);
    const double start = SectionStartEasting();
    // The line runs due east: a geodetic azimuth of 90 degrees, written DDDMMSS.s.
    out.AddLine(TXB830Record(section, "A01")
                    .At(13, "RANGE LINE")
                    .At(36, "0900000.0")
                    .At(45, "%12.1f", kSectionSpacing * section)
                    .At(64, "XS-%d", section + 1)
                    .At(81, "%12.2f%12.2f%12.2f%12.2f", start, northing, start + kSectionLength, northing)
                    .Line());
}

// Each section has a benchmark of its own, so that none is a duplicate; the day's gage is
// read once per section, twenty minutes apart from 7:00.
void WriteReading(SurveyText& out, Long section) {
    const Long day = section / kSectionsPerDay;
    const Long ofDay = section % kSectionsPerDay;
    const FieldDate date = DateOfDay(day);
    const Long minutes = 7 * 60 + 20 * ofDay;
    out.AddLine(TXB830Record(section, "A02")
                    .At(13, "%s", section % 2 ? "TBM:" : "PBM:")
                    .At(18, "BM XS-%d", section + 1)
                    .At(45, "ELEV")
                    .At(54, "%6.3f", 18.0 + (section % 50) * 0.01)
                    .At(62, "GAGE")
                    .At(71, "GAGE%d", day % 3)
                    .At(78, "W.S.")
                    .At(86, "%7.2f", 4.0 + (day % 20) * 0.05 + ofDay * 0.01)
                    .At(94, "DATE")
                    .At(101, "%02d/%02d/%04d", date.month, date.day, date.year)
                    .At(113, "TIME")
                    .At(120, "%4d", minutes / 60 * 100 + minutes % 60)
                    .Line());
}

// Four slots of offset, elevation and code, then the coordinates of the points in them.
void WriteDataLines(SurveyText& out, Long section, Long points) {
    Long lineNumber = 1;
    for (Long first = 0; first < points; first += kSlotsPerLine, ++lineNumber) {
        const Long count = std::min(kSlotsPerLine, points - first);
        FixedColumnLine line = TXB830Record(section, Formatted("D%02d", lineNumber).c_str());
        for (Long k = 0; k < count; ++k) {
            const FieldShot shot = SectionShot(section, first + k);
            line.At(13 + 17 * k, "%7.2f%7.2f%-3s", shot.station, shot.elevation, shot.code);
        }
        if (count < kSlotsPerLine) line.At(13 + 17 * count, "9999999");
        for (Long j = 0; j < count; ++j) {
            const FieldShot shot = SectionShot(section, first + j);
            line.At(81 + 24 * j, "%12.2f%12.2f", shot.easting, shot.northing);
        }
        out.AddLine(line.Line());
    }
    if (points % kSlotsPerLine == 0) {
        out.AddLine(TXB830Record(section, Formatted("D%02d", lineNumber).c_str()).At(13, "9999999").Line());
    }
}

}  // namespace

SyntheticSurvey WriteSyntheticTXB830(const Text& folder, Long points) {
    const Long sections = points / kPointsPerSection;
    const Text name = "BENCH" + std::to_string(points) + ".830";
    SurveyText out;
    WriteFixedColumnHeader(out, name, "BENCHMARK RIVER CROSS SECTIONS");
    for (Long s = 0; s < sections; ++s) {
        WriteSectionLine(out, s);
        WriteReading(out, s);
        WriteDataLines(out, s, kSectionSizes[s % kSizeCycle]);
    }
    const Text path = folder + "/" + name;
    out.WriteTo(path);
    WriteCodes(folder);
    return {path, out.Size(), points, sections};
}

}  // namespace tesl
