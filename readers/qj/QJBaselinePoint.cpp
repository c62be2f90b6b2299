#include <tessaline/readers/qj/QJBaselinePoint.h>

#include <charconv>
#include <cmath>

#include <tessaline/platform/automation/Conversions.h>

namespace tesl {
namespace {

// The rest below 100 with two decimals and a digit before the point ("5.30", "34.56").
Text TwoDecimals(Double rest) {
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, rest, std::chars_format::fixed, 2);
    return Text(digits, written.ptr);
}

}  // namespace

Ref<QJBaselinePoint> QJBaselinePoint::Create() { return MakeRef<QJBaselinePoint>(); }

void QJBaselinePoint::Initialize(Double easting, Double northing, Double station, const Text& altName) {
    easting_ = easting;
    northing_ = northing;
    station_ = station;
    altName_ = altName;
}

Text QJBaselinePoint::StationName() {
    // Rounded before it is split, so that a rest that would round up to 100 carries into the
    // hundreds: 1299.996 is "13+00.00".
    const Double rounded = RoundDecimals(station_, 2);
    const Double distance = std::fabs(rounded);
    // fmod is exact, so the rest stays below 100 even where the station has no fraction left.
    const Double restValue = std::fmod(distance, 100.0);
    const Double hundreds = (distance - restValue) / 100;
    const Text rest = TwoDecimals(restValue);
    return Text(rounded < 0 ? "-" : "") + FormatNumber(hundreds) + (rest.size() > 4 ? "+" : "+0") + rest;
}

}  // namespace tesl
