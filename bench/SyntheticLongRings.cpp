#include <cmath>
#include <numbers>

#include "bench/RingAndDatumSurveys.h"
#include "bench/SurveyText.h"
#include "bench/SyntheticField.h"

namespace tesl {
namespace {

constexpr Long kRings = 3;

struct NestedRing {
    const char* record;
    double radius;
    // Added to every northing after rounding it to hundredths, so that no vertex of a ring is
    // level with a vertex of the ring it is tested against: a vertex on the test's ray would
    // count twice.
    double level;
};
constexpr NestedRing kRingsInside[kRings] = {
    {"#A01 BORROW PIT", 1000.0, 0.001},
    {"#A02 POND", 600.0, 0.002},
    {"#A03 ISLAND", 300.0, 0.003},
};

}  // namespace

SyntheticSurvey WriteLongRingArea(const Text& folder, Long lines) {
    SurveyText out;
    Long written = 0;
    const auto add = [&](const Text& line) {
        out.AddLine(line);
        ++written;
    };
    add("; synthetic survey for the read benchmark: one area of long rings");
    add("#H00 QJ09");
    add("#H05 2024-001");
    add("#H04 NAD83");
    add("#H06 US SURVEY FEET");
    add("#H17 +-0.05");
    add("#H02 1/6/2020");
    const Long perRing = (lines - written - kRings) / kRings;
    const double centreX = kBaselineEasting - 700.0;
    const double centreY = kFirstNorthing + 900.0;
    Long id = 1;
    for (const NestedRing& ring : kRingsInside) {
        add(ring.record);
        for (Long p = 0; p < perRing; ++p) {
            const double angle = 2.0 * std::numbers::pi * p / perRing;
            const double northing = std::round((centreY + ring.radius * std::sin(angle)) * 100.0) / 100.0 + ring.level;
            add(Formatted("%d,%.3f,%.3f,%.2f,GS", id++, northing, centreX + ring.radius * std::cos(angle), 11.0));
        }
    }
    const Text name = "RINGS" + std::to_string(lines) + ".qj";
    const Text path = folder + "/" + name;
    out.WriteTo(path);
    WriteCodes(folder);
    return {path, out.Size(), id - 1, 0};
}

}  // namespace tesl
