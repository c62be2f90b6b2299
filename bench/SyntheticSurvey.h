#pragma once
#include <cstdint>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// A survey file written for the read benchmark. Its points are every surveyed point a
// reader must hand out; cross sections, the sections it must list.
struct SyntheticSurvey {
    Text path;
    std::uintmax_t bytes;
    Long points;
    Long crossSections;
};

// Each writer puts into the folder a survey of the given number of points and a "CODES.DAT"
// of the codes it uses; the survey reads without problems. All formats describe the same
// ground (see SyntheticField.h).

// A QJ survey with its baseline file; points is a multiple of 1000. Every 1000 points are
// one working day of a field crew: a new date, weather, a temporary benchmark and a gage
// reading, 18 cross sections of 50 points, a profile of 60 points, 16 miscellaneous shots and
// an area of 24 points with a hole and an island. The sections lie across a baseline of 50
// points, so the baseline work per section does not grow with the file.
SyntheticSurvey WriteSyntheticQJ(const Text& folder, Long points);

// A QJ survey written as river crews write theirs, with its baseline file and no "CODES.DAT":
// its points' codes are described by the value-domain table's CODE domain, or not at all
// (the crew's own codes). One day's date, crew, equipment and weather; an area with a hole;
// then reaches of 40 cross sections of about 100 points each (the last takes what is left),
// each reach with a temporary benchmark and a gage reading before it and a profile of 40
// points and 10 miscellaneous shots after it. Coordinates have seven digits before the point
// and three after; a baseline of 101 points bends up the middle of the reach and every section
// crosses it. Written into the folder "crew" inside the given one.
SyntheticSurvey WriteCrewQJ(const Text& folder, Long points);

// A TXB830 survey of sections of 48, 50 or 52 points, 50 on average; points is a multiple
// of 200. Each section block holds its section line, a reading of its own benchmark and of
// the day's gage, and data lines of four points. The block closes with 9999999 in the slot
// after its last point, or on a line of its own when the last data line is full.
SyntheticSurvey WriteSyntheticTXB830(const Text& folder, Long points);

// A PRO survey: one profile of the given number of points down the channel.
SyntheticSurvey WriteSyntheticPro(const Text& folder, Long points);

}  // namespace tesl
