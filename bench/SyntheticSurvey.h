#pragma once
#include <cstdint>

#include "platform/automation/Types.h"

namespace tesl {

// A QJ survey written for the read benchmark.
struct SyntheticSurvey {
    Text path;
    std::uintmax_t bytes;
    Long points;
    Long crossSections;
};

// Writes into the folder a QJ survey of the given number of surveyed points (a multiple of
// 1000), with its baseline file and a "CODES.DAT". Every 1000 points are one working day of
// a field crew: a new date, weather, a temporary benchmark and a gage reading, 18 cross
// sections of 50 points, a profile of 60 points, 16 miscellaneous shots and an area of 24
// points with a hole and an island. The sections lie across a baseline of 50 points, so the
// baseline work per section does not grow with the file. The file reads without problems.
SyntheticSurvey WriteSyntheticSurvey(const Text& folder, Long points);

}  // namespace tesl
