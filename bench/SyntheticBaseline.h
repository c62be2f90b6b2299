#pragma once
#include <functional>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// A vertex of a synthetic baseline.
struct BaselineVertex {
    double x;
    double y;
};

// Writes a baseline file of the job's number and the given vertices (#B01 records, numbered
// from 0), each with its station: its distance along the line so far. Coordinates and
// stations are written with the given number of decimals.
void WriteBaselineFile(const Text& path, const char* jobNumber, Long count,
                       const std::function<BaselineVertex(Long)>& vertex, int decimals);

}  // namespace tesl
