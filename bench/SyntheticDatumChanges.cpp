/*
 * Builds a fixed-column survey in memory: a header, then for each section a datum record followed
 * by its section line, benchmark reading and data line. The section index alone determines a
 * section's names, datum and shots, which come from the shared synthetic ground. The file and its
 * code table are written at the end, and the returned counts are what a reading is checked
 * against.
 */
#include "bench/FixedColumnHeader.h"
#include "bench/FixedColumnLine.h"
#include "bench/RingAndDatumSurveys.h"
#include "bench/SyntheticField.h"

namespace tesl {
namespace {

// A T02 record, a section line, a benchmark reading and one data line of three points.
constexpr Long kLinesPerSection = 4;
constexpr Long kPointsPerLine = 3;
constexpr Long kHeaderLines = 7;

FixedColumnLine Record(Long section, const char* type) {
    FixedColumnLine line;
    line.At(1, "XS%05d", section + 1).At(9, "%s", type);
    return line;
}

// The vertical datum of the sections that follow; the reader gives it to their benchmarks.
void WriteDatum(SurveyText& out, Long section) {
    // The datum's name carries the section index, so section 12 stands under V000012 while its
    // records are named XS00013.
    out.AddLine(FixedColumnLine()
                    .At(1, "T02 JOB NUMBER")
                    .At(20, "2024-001")
                    .At(42, "UNITS")
                    .At(50, "FEET")
                    .At(57, "VERT DATUM")
                    .At(75, "V%06d", section)
                    .Line());
}

void WriteSection(SurveyText& out, Long section) {
    const double northing = SectionNorthing(section);
    const double start = SectionStartEasting();
    out.AddLine(Record(section, "A01")
                    .At(13, "RANGE LINE")
                    .At(36, "0900000.0")
                    .At(45, "%12.1f", kSectionSpacing * section)
                    .At(64, "XS-%d", section + 1)
                    .At(81, "%12.2f%12.2f%12.2f%12.2f", start, northing, start + kSectionLength, northing)
                    .Line());
    out.AddLine(Record(section, "A02").At(13, "PBM:").At(18, "BM 1").At(45, "ELEV").At(54, "18.000").Line());
    FixedColumnLine data = Record(section, "D01");
    for (Long k = 0; k < kPointsPerLine; ++k) {
        const FieldShot shot = SectionShot(section, k);
        // A shot fills 7 + 7 + 3 = 17 columns, so the three start at columns 13, 30 and 47.
        data.At(13 + 17 * k, "%7.2f%7.2f%-3s", shot.station, shot.elevation, shot.code);
    }
    // This follows the last shot, at column 64, where a fourth station would otherwise begin.
    data.At(13 + 17 * kPointsPerLine, "9999999");
    for (Long k = 0; k < kPointsPerLine; ++k) {
        const FieldShot shot = SectionShot(section, k);
        // Coordinates repeat the same shots in the same order, 24 columns each, from columns 81,
        // 105 and 129.
        data.At(81 + 24 * k, "%12.2f%12.2f", shot.easting, shot.northing);
    }
    out.AddLine(data.Line());
}

}  // namespace

SyntheticSurvey WriteBenchmarkUnderChangingDatum(const Text& folder, Long lines) {
    // The division drops a remainder: 10,000 lines leave 9,993 after the header, hence 2,498
    // sections, 7,494 points and 9,999 lines.
    const Long sections = (lines - kHeaderLines) / kLinesPerSection;
    const Text name = "DATUM" + std::to_string(lines) + ".830";
    SurveyText out;
    WriteFixedColumnHeader(out, name, "ONE BENCHMARK UNDER CHANGING DATUMS");
    for (Long s = 0; s < sections; ++s) {
        WriteDatum(out, s);
        WriteSection(out, s);
    }
    const Text path = folder + "/" + name;
    out.WriteTo(path);
    WriteCodes(folder);
    return {path, out.Size(), sections * kPointsPerLine, sections};
}

}  // namespace tesl
