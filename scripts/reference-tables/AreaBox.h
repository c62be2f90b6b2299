#pragma once
#include <optional>

#include "ProjDatabase.h"

namespace tables {

// X is the easting or longitude, Y the northing or latitude, whatever the system's axis order.
struct Box {
    double minX, minY, maxX, maxY;
};

// The system's area of use in its own coordinates: a projected system's area carried from its
// geographic system by PROJ and widened to whole units; a geographic system's area as it
// stands, all longitudes when it crosses the antimeridian. None when PROJ cannot carry it.
std::optional<Box> AreaBox(PJ_CONTEXT* context, PJ* system);

}  // namespace tables
