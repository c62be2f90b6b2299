#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "bench/SurveyText.h"
#include "bench/SyntheticBaseline.h"
#include "bench/SyntheticSurvey.h"

namespace tesl {
namespace {

// The ground of this survey: a reach of river in seven-digit state plane feet, a baseline up
// its middle that turns gently, sections 50 ft apart across it.
constexpr double kEasting = 3412000.0;
constexpr double kNorthing = 1250000.0;
constexpr double kSpacing = 50.0;
constexpr double kPointSpacing = 10.0;
constexpr Long kSectionsPerReach = 40;
constexpr Long kProfilePoints = 40;
constexpr Long kMiscShots = 10;
constexpr Long kBaselinePoints = 101;
// The last section takes what is left over rather than leave fewer than this to a later
// feature, so that every feature written keeps enough points to stay.
constexpr Long kLeastRest = kProfilePoints + kMiscShots;

struct Code {
    const char* code;
    bool described;  // the shipped value-domain table's CODE domain describes it
};
// Ground shots most, then banks, water edges and the channel line; toes, riprap and
// vegetation lines are the crew's own codes that the table does not describe.
constexpr Code kCodes[] = {
    {"GS", true},  {"GS", true},   {"GS", true}, {"TB", true},  {"TOE", false}, {"BB", true},  {"WE", true},
    {"GS", true},  {"RIP", false}, {"CL", true}, {"GS", true},  {"VEG", false}, {"GS", true},  {"WE", true},
};
constexpr Long kCodeCount = static_cast<Long>(std::size(kCodes));

// The baseline's easting at a northing: a slow bend, so the sections meet it at angles.
double BaselineEasting(double northing) { return kEasting + 80.0 * std::sin((northing - kNorthing) / 4000.0); }

double CrewSectionNorthing(Long section) { return kNorthing + kSpacing * section; }

// About 100 points a section, some more, some fewer.
Long SectionSize(Long section) { return 100 + (section * 7) % 17 - 8; }

// The section line runs east-west, centred on the baseline, a little longer than its shots.
void WriteCrewSection(SurveyText& out, Long section, Long points, Long& nextId) {
    const double northing = CrewSectionNorthing(section);
    const double width = kPointSpacing * (points - 1);
    const double start = BaselineEasting(northing) - width / 2;
    out.Add("#X01 %.3f %.3f %.3f %.3f %d+%02d XS-%d", start - 5.0, northing, start + width + 5.0, northing,
            static_cast<int>(section / 2), static_cast<int>(section % 2 * 50), section + 1);
    out.Add("#X02 RANGE %d", section + 1);
    for (Long p = 0; p < points; ++p) {
        const double offset = kPointSpacing * p;
        const double depth = 14.0 * std::sin(offset / width * std::numbers::pi);
        const Code& code = kCodes[(section + p) % kCodeCount];
        out.Add("%d,%.3f,%.3f,%.3f,%s", nextId++, northing + 0.013 * ((p * 5) % 7) - 0.04, start + offset,
                21.5 - depth + 0.001 * ((section * 13 + p * 3) % 97), code.code);
    }
}

void WriteProfile(SurveyText& out, Long section, Long& nextId) {
    const double northing = CrewSectionNorthing(section);
    const double easting = BaselineEasting(northing);
    out.Add("#P01 %.3f %.3f %.2f THALWEG", easting, northing, northing - kNorthing);
    for (Long p = 0; p < kProfilePoints; ++p) {
        const double y = northing + kSpacing * kSectionsPerReach * p / kProfilePoints;
        out.Add("%d %.3f %.3f %.3f CL", nextId++, y, BaselineEasting(y) + 0.2 * (p % 3), 7.25 - 0.002 * (p % 50));
    }
}

void WriteMiscShots(SurveyText& out, Long section, Long shots, Long& nextId) {
    const double northing = CrewSectionNorthing(section);
    out.Add("#M01 LEVEE CREST");
    for (Long p = 0; p < shots; ++p) {
        out.Add("%d,%.3f,%.3f,%.3f,LC", nextId++, northing + 20.0 * p, BaselineEasting(northing) - 800.0, 28.4);
    }
}

// Every 40 sections: the temporary benchmark the level loop closed on and a gage reading.
void WriteReachControl(SurveyText& out, Long reach, Long section) {
    const double northing = CrewSectionNorthing(section);
    out.Add("#T01 TBM %d", reach + 1);
    out.Add("#T02 %.3f", 24.0 + 0.01 * (reach % 50));
    out.Add("#T07 %.3f,%.3f", northing - 10.0, BaselineEasting(northing) + 700.0);
    out.Add("#G02 STAFF GAGE %d", reach + 1);
    out.Add("#G03 %.2f", 9.0 + 0.05 * (reach % 20));
    out.Add("#G04 %02d%02d", 7 + reach % 10, (reach * 7) % 60);
    out.Add("#G07 %.3f,%.3f", northing + 5.0, BaselineEasting(northing) + 300.0);
}

// The survey's one area, a borrow pit with a pond in it, at the downstream end of the reach.
Long WriteArea(SurveyText& out, Long& nextId) {
    const double centreX = kEasting - 1500.0;
    const double centreY = kNorthing - 600.0;
    const auto ring = [&](Long count, double radius, double phase, double z) {
        for (Long p = 0; p < count; ++p) {
            const double angle = phase + 2.0 * std::numbers::pi * p / count;
            out.Add("%d,%.3f,%.3f,%.3f,GS", nextId++, centreY + radius * std::sin(angle),
                    centreX + radius * std::cos(angle), z);
        }
        return count;
    };
    out.Add("#A01 BORROW PIT");
    Long points = ring(64, 400.0, 0.1, 18.0);
    out.Add("#A02 POND");
    points += ring(16, 120.0, 0.3, 6.5);
    return points;
}

void WriteHeader(SurveyText& out, const Text& name) {
    out.Add("#H00 QJ09");
    out.Add("#H01 %s.QJ", name.c_str());
    out.Add("#H05 24-117");
    out.Add("#H20 LOWER RIVER REACH");
    out.Add("#H21 HYDROGRAPHIC AND TOPOGRAPHIC SURVEY");
    out.Add("#H04 NAD83");
    out.Add("#H16 1986");
    out.Add("#H06 US SURVEY FEET");
    out.Add("#H07 1702");
    out.Add("#H03 THIRD");
    out.Add("#H17 +-0.05");
    out.Add("#H03 +-0.03");
    out.Add("#H12 0.99996");
    out.Add("#H10 FB 212");
    out.Add("#H11 14");
    out.Add("#B00 %s.bl", name.c_str());
    out.Add("#H02 6/11/2024");
    out.Add("#C01 J SMITH");
    out.Add("#C02 R DOUCET");
    out.Add("#C03 T NGUYEN");
    out.Add("#E01 GNSS RTK");
    out.Add("#E02 SN 5512");
    out.Add("#E01 TOTAL STATION");
    out.Add("#E02 SN 1187");
    out.Add("#W01 84F");
    out.Add("#W02 30.02 IN");
    out.Add("#W03 70 PCT");
    out.Add("#W04 PARTLY CLOUDY");
    out.Add("#W05 10 MPH");
    out.Add("#W06 SE");
    out.Add("#V01 BM A 117");
    out.Add("#V02 26.412");
    out.Add("#V04 NAVD88");
    out.Add("#V07 %.3f,%.3f", kNorthing - 300.0, kEasting + 650.0);
}

// The baseline runs from before the first section to beyond the last, vertices evenly spaced.
void WriteBaseline(const Text& path, Long sections) {
    const double first = CrewSectionNorthing(-1);
    const double step = (CrewSectionNorthing(sections) - first) / (kBaselinePoints - 1);
    const auto vertex = [&](Long p) {
        const double y = first + step * p;
        return BaselineVertex{BaselineEasting(y), y};
    };
    WriteBaselineFile(path, "24-117", kBaselinePoints, vertex, 3);
}

}  // namespace

SyntheticSurvey WriteCrewQJ(const Text& parent, Long points) {
    // A folder of its own: the other writers put a CODES.DAT beside their surveys.
    const Text folder = parent + "/crew";
    std::filesystem::create_directories(folder);
    const Text name = "REACH" + std::to_string(points);
    SurveyText out;
    WriteHeader(out, name);
    Long nextId = 1001;
    Long remaining = points - WriteArea(out, nextId);
    Long section = 0;
    for (Long reach = 0; remaining > 0; ++reach) {
        WriteReachControl(out, reach, section);
        const Long firstSection = section;
        for (; remaining > 0 && section < firstSection + kSectionsPerReach; ++section) {
            const Long size = remaining - SectionSize(section) < kLeastRest ? remaining : SectionSize(section);
            WriteCrewSection(out, section, size, nextId);
            remaining -= size;
        }
        if (remaining == 0) break;
        WriteProfile(out, firstSection, nextId);
        remaining -= kProfilePoints;
        const Long shots = remaining - kMiscShots < kLeastRest ? remaining : kMiscShots;
        WriteMiscShots(out, firstSection, shots, nextId);
        remaining -= shots;
    }

    const Text path = folder + "/" + name + ".qj";
    out.WriteTo(path);
    WriteBaseline(folder + "/" + name + ".bl", section);
    return {path, out.Size(), points, section};
}

}  // namespace tesl
