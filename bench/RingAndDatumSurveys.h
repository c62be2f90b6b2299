#pragma once
#include "bench/SyntheticSurvey.h"

namespace tesl {

// Surveys of a given number of lines, each of one shape that once made reading grow with the
// square of the file. Each reads without problems.

// A QJ survey of one area whose exterior ring, hole and island are circles of about a third
// of the lines each: every hole point is tested against the whole exterior ring, every island
// point against the whole hole.
SyntheticSurvey WriteLongRingArea(const Text& folder, Long lines);

// A TXB830 survey whose sections all name one benchmark with one elevation, each under a
// vertical datum of its own given by a T02 record before it, so that no two benchmarks are
// equal although their names and elevations are.
SyntheticSurvey WriteBenchmarkUnderChangingDatum(const Text& folder, Long lines);

}  // namespace tesl
