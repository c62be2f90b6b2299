/*
 * Builds a QJ survey in memory as one header followed by whole working days, then writes it to the
 * folder with its baseline and code table. One running point id passes by reference through the
 * days, so ids stay unique across the file and also give the point count at the end. Sections are
 * numbered through the survey, and the baseline is laid out last from their total so that it
 * reaches past both ends of them.
 */
#include <cmath>
#include <numbers>

#include "bench/SurveyText.h"
#include "bench/SyntheticBaseline.h"
#include "bench/SyntheticField.h"
#include "bench/SyntheticSurvey.h"

namespace tesl {
namespace {

// Must match what WriteDay writes: 18 sections of 50 points, 60 profile points, 16 shots and rings
// of 12, 8 and 4 make 900 + 60 + 16 + 24 = 1000. Changing one of these alone makes the survey miss
// the size asked for.
constexpr Long kPointsPerDay = 1000;
constexpr Long kQJProfilePoints = 60;
constexpr Long kQJMiscShots = 16;
constexpr Long kQJBaselinePoints = 50;

void WriteQJHeader(SurveyText& out, const Text& baselineName) {
    out.Add("; synthetic survey for the read benchmark");
    out.Add("#H00 QJ09");
    out.Add("#H01 BENCH.QJ");
    out.Add("#H05 2024-001");
    out.Add("#H20 BENCHMARK RIVER");
    out.Add("#H21 CROSS SECTIONS AND PROFILES");
    out.Add("#H04 NAD83");
    out.Add("#H16 1986");
    out.Add("#H06 US SURVEY FEET");
    out.Add("#H07 1702");
    out.Add("#H03 THIRD");
    out.Add("#H17 +-0.05");
    out.Add("#H12 0.99997");
    out.Add("#H10 FB 1");
    out.Add("#H11 1");
    out.Add("#B00 %s", baselineName.c_str());
    out.Add("#C01 PARTY CHIEF");
    out.Add("#C02 INSTRUMENT MAN");
    out.Add("#C03 RODMAN");
    out.Add("#E01 TOTAL STATION");
    out.Add("#E02 SN 1001");
    out.Add("#E10 ROBOTIC");
    out.Add("#V01 BM 1");
    out.Add("#V02 21.500");
    out.Add("#V04 NAVD88");
    out.Add("#V07 %.2f,%.2f", kFirstNorthing - 50.0, kBaselineEasting - 40.0);
}

void WriteDay(SurveyText& out, Long day, Long& nextId) {
    const FieldDate date = DateOfDay(day);
    out.Add("#H02 %d/%d/%d", date.month, date.day, date.year);
    out.Add("#H11 %d", 1 + day);
    out.Add("#W01 %dF", 60 + day % 30);
    out.Add("#W04 %s", day % 2 ? "CLEAR" : "OVERCAST");
    out.Add("#W06 %s", day % 3 ? "S" : "NW");
    out.Add("#T01 TBM %d", day);
    out.Add("#T02 %.3f", 18.0 + (day % 50) * 0.01);
    out.Add("#G02 GAGE %d", day % 3);
    out.Add("#G03 %.2f", 4.0 + (day % 20) * 0.05);
    out.Add("#G04 0800");

    // Section numbers continue from day to day: with 18 a day, day 2 starts at index 36, which is
    // written as XS-37.
    const Long firstSection = day * kSectionsPerDay;
    for (Long s = firstSection; s < firstSection + kSectionsPerDay; ++s) {
        const double northing = SectionNorthing(s);
        const double start = SectionStartEasting();
        // Both ends have the same northing, so the line runs due east. Here the easting comes
        // first, while the point lines below put the northing first.
        out.Add("#X01 %.2f %.2f %.2f %.2f %d+%02d XS-%d", start, northing, start + kSectionLength, northing, s, 0, s + 1);
        out.Add("#X02 RANGE %d", s + 1);
        for (Long p = 0; p < kPointsPerSection; ++p) {
            const FieldShot shot = SectionShot(s, p);
            out.Add("%d,%.2f,%.2f,%.2f,%s", nextId++, shot.northing, shot.easting, shot.elevation, shot.code);
        }
    }

    const double profileNorthing = SectionNorthing(firstSection);
    const double profileEasting = kBaselineEasting + 100.0;
    out.Add("#P01 %.2f %.2f %.2f THALWEG %d", profileEasting, profileNorthing, profileNorthing - kFirstNorthing, day);
    for (Long p = 0; p < kQJProfilePoints; ++p) {
        const FieldShot shot = ProfileShot(profileEasting, profileNorthing, p);
        // Blanks separate these values, where section points use commas, so a reader of the file
        // has to take both forms.
        out.Add("%d %.2f %.2f %.2f %s", nextId++, shot.northing, shot.easting, shot.elevation, shot.code);
    }

    out.Add("#M01 FENCE LINE");
    for (Long p = 0; p < kQJMiscShots; ++p) {
        out.Add("%d,%.2f,%.2f,%.2f,GS", nextId++, profileNorthing + 25.0 * p, kBaselineEasting - 400.0, 11.5);
    }

    // Concentric rings, so the hole lies inside the outer ring and the island inside the hole.
    const double centreX = kBaselineEasting - 700.0;
    const double centreY = profileNorthing + 900.0;
    // Each ring turned by its own phase: a vertex level with another ring's vertex would put
    // the point-in-ring test on its edge case.
    const auto ring = [&](Long count, double radius, double phase, double z) {
        // The first vertex is not repeated at the end: 12 points stand 30 degrees apart and stop
        // one step short of closing the ring.
        for (Long p = 0; p < count; ++p) {
            const double angle = phase + 2.0 * std::numbers::pi * p / count;
            out.Add("%d,%.2f,%.2f,%.2f,GS", nextId++, centreY + radius * std::sin(angle), centreX + radius * std::cos(angle), z);
        }
    };
    out.Add("#A01 BORROW PIT %d", day);
    ring(12, 200.0, 0.1, 11.0);
    out.Add("#A02 POND");
    ring(8, 100.0, 0.3, -3.0);
    out.Add("#A03 ISLAND");
    ring(4, 30.0, 0.5, 6.0);
}

void WriteQJBaseline(const Text& path, Long sections) {
    const double first = kFirstNorthing - kSectionSpacing;
    // Fifty points leave 49 steps. They run from one spacing before the first section to the
    // northing of the index just past the last one.
    const double step = (SectionNorthing(sections) - first) / (kQJBaselinePoints - 1);
    const auto vertex = [&](Long p) {
        // Odd points lie 5 east of the centre line and even ones 5 west, so the baseline zigzags.
        return BaselineVertex{kBaselineEasting + (p % 2 ? 5.0 : -5.0), first + step * p};
    };
    WriteBaselineFile(path, "2024-001", kQJBaselinePoints, vertex, 2);
}

}  // namespace

SyntheticSurvey WriteSyntheticQJ(const Text& folder, Long points) {
    // Whole days only: 2500 points would give 2 days and 2000 points, though the file name would
    // still say 2500.
    const Long days = points / kPointsPerDay;
    const Long sections = days * kSectionsPerDay;
    const Text name = "BENCH" + std::to_string(points);
    SurveyText out;
    // The name given to the header must be that of the baseline file written below.
    WriteQJHeader(out, name + ".bl");
    Long nextId = 1;
    for (Long day = 0; day < days; ++day) WriteDay(out, day, nextId);

    const Text path = folder + "/" + name + ".qj";
    out.WriteTo(path);
    WriteQJBaseline(folder + "/" + name + ".bl", sections);
    WriteCodes(folder);
    // Ids start at 1, so the next free id less one is the number of points written.
    return {path, out.Size(), nextId - 1, sections};
}

}  // namespace tesl
