#pragma once
#include <vector>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// A number of the example survey (examples/AMT2107.qj) that the survey takes as a coordinate,
// an elevation, a station or a vertical adjustment, one of every kind of record and field: the
// line it is on, the line as edited with "{}" in the number's place, and the report of a value
// out of range there, "{}" again standing for the value.
struct QJBoundedEdit {
    std::size_t line;
    const char* text;
    const char* outOfRange;
};

// The text with every "{}" replaced by the value.
inline Text WithBoundedValue(const char* text, const Text& value) {
    Text filled = text;
    for (std::size_t at = filled.find("{}"); at != Text::npos; at = filled.find("{}", at + value.size())) {
        filled.replace(at, 2, value);
    }
    return filled;
}

inline const std::vector<QJBoundedEdit> kQJBoundedEdits = {
    {49, "#V02 {}", "Out of Range Documented Elevation Value {} in #V02 record for AMT 14"},
    {53, "#V06 {}", "Out of Range Measured Elevation Value {} in #V06 record for AMT 14"},
    {54, "#V07 {},3432771.93", "Out of Range Northing Value {} in #V07 record for AMT 14"},
    {54, "#V07 665180.44,{}", "Out of Range Easting Value {} in #V07 record for AMT 14"},
    {56, "#V10 {}", "Out of Range Local Mean Sea Level Relationship Value {} in #V10 record for AMT 14"},
    {57, "#V11 {}", "Out of Range Mean Lower Low Water Relationship Value {} in #V11 record for AMT 14"},
    // In place of the benchmark's tidal epoch, so that every later point would carry it.
    {58, "#V09 {}", "Out of Range Vertical Adjustment Value {} in #V09 record"},
    {61, "#T02 {}", "Out of Range Documented Elevation Value {} in #T02 record for TBM 3"},
    // In place of the temporary benchmark's condition.
    {62, "#T06 {}", "Out of Range Measured Elevation Value {} in #T06 record for TBM 3"},
    {63, "#T07 {} 3432851.37", "Out of Range Northing Value {} in #T07 record for TBM 3"},
    {63, "#T07 665860.12,{}", "Out of Range Easting Value {} in #T07 record for TBM 3"},
    {68, "#G03 {}",
     "Out of Range Water Surface Elevation Value {} in water surface elevation (#G03) record for 07378810"},
    {70, "#G05 {}", "Out of Range Local Mean Sea Level Value {} in LMSL (#G05) record for 07378810"},
    {71, "#G06 {}", "Out of Range Mean Lower Low Water Value {} in MLLW (#G06) record for 07378810"},
    {72, "#G07 {},3433061.25", "Out of Range Northing Value {} in Coordinates (#G07) record for 07378810"},
    {72, "#G07 665412.80 {}", "Out of Range Easting Value {} in Coordinates (#G07) record for 07378810"},
    {76, "#X01 {} 665450.00 3433168.75 665450.00 2+51 XS-1",
     "Out of Range Start X Value {} in #X01 data record :{} 665450.00 3433168.75 665450.00 2+51 XS-1"},
    {76, "#X01 3432568.75 {} 3433168.75 665450.00 2+51 XS-1",
     "Out of Range Start Y Value {} in #X01 data record :3432568.75 {} 3433168.75 665450.00 2+51 XS-1"},
    {76, "#X01 3432568.75 665450.00 {} 665450.00 2+51 XS-1",
     "Out of Range End X Value {} in #X01 data record :3432568.75 665450.00 {} 665450.00 2+51 XS-1"},
    {76, "#X01 3432568.75 665450.00 3433168.75 {} 2+51 XS-1",
     "Out of Range End Y Value {} in #X01 data record :3432568.75 665450.00 3433168.75 {} 2+51 XS-1"},
    {76, "#X01 3432568.75 665450.00 3433168.75 665450.00 {} XS-1",
     "Out of Range Station Value {} in #X01 data record :3432568.75 665450.00 3433168.75 665450.00 {} XS-1"},
    {95, "#X04 {}", "Out of Range Pro-rated Water Surface Elevation Value {} in #X04 record"},
    {130, "#P01 {} 665301.69 101.98 THALWEG",
     "Out of Range Start X Value {} in #P01 Profile Declaration '{} 665301.69 101.98 THALWEG'"},
    {130, "#P01 3433069.47 {} 101.98 THALWEG",
     "Out of Range Start Y Value {} in #P01 Profile Declaration '3433069.47 {} 101.98 THALWEG'"},
    {130, "#P01 3433069.47 665301.69 {} THALWEG",
     "Out of Range Start Station Value {} in #P01 Profile Declaration '3433069.47 665301.69 {} THALWEG'"},
    {132, "#P04 {}", "Out of Range Pro-rated Water Surface Elevation Value {} in #P04 record"},
};

}  // namespace tesl
