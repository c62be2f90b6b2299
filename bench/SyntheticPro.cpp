/*
 * Writes a one-profile survey in fixed columns: the common header, a line per shot with its
 * station ahead of the coordinates, then the codes. It reports zero cross sections.
 */
#include "bench/FixedColumnHeader.h"
#include "bench/SyntheticField.h"
#include "bench/SyntheticSurvey.h"

namespace tesl {

SyntheticSurvey WriteSyntheticPro(const Text& folder, Long points) {
    const Text name = "BENCH" + std::to_string(points) + ".pro";
    SurveyText out;
    WriteFixedColumnHeader(out, name, "BENCHMARK RIVER CENTERLINE PROFILE");
    for (Long p = 0; p < points; ++p) {
        // Shots run along an easting 100 east of the baseline.
        const FieldShot shot = ProfileShot(kBaselineEasting + 100.0, kFirstNorthing, p);
        out.Add("%10.2f %12.2f %12.2f %8.2f %s", shot.station, shot.easting, shot.northing, shot.elevation, shot.code);
    }
    const Text path = folder + "/" + name;
    out.WriteTo(path);
    WriteCodes(folder);
    return {path, out.Size(), points, 0};
}

}  // namespace tesl
