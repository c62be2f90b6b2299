/*
 * Gathers the file in memory, asking for vertices in rising order, and writes it once at the end.
 */
#include "bench/SyntheticBaseline.h"

#include <cmath>

#include "bench/SurveyText.h"

namespace tesl {

void WriteBaselineFile(const Text& path, const char* jobNumber, Long count,
                       const std::function<BaselineVertex(Long)>& vertex, int decimals) {
    SurveyText out;
    out.Add("#H00 QJ09");
    out.Add("#H05 %s", jobNumber);
    double station = 0.0;
    BaselineVertex last{};
    for (Long p = 0; p < count; ++p) {
        const BaselineVertex at = vertex(p);
        // The first vertex keeps station 0; vertices (0,0), (3,4), (3,10) get 0, 5 and 11.
        if (p > 0) station += std::hypot(at.x - last.x, at.y - last.y);
        out.Add("#B01 %.*f,%.*f,%.*f,BL %d", decimals, at.x, decimals, at.y, decimals, station, p);
        last = at;
    }
    out.WriteTo(path);
}

}  // namespace tesl
