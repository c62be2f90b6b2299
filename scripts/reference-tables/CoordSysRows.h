#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AreaBox.h"
#include "Systems.h"

namespace tables {

// A record of COORDSYS.csv.
struct CoordSysRow {
    std::string zone, datum, epoch, units;
    int code;
    std::optional<Box> box;
};

// The records of the systems: one per epoch word that selects a system (its realization's
// epoch; the empty epoch too for NAD83's original adjustment; the realization's epoch of
// elsewhere where no system of the zone and units has that epoch), in the systems' order. Only
// the first record of an id carries its box. Four words that would name two ids give neither
// a record, and `dropped` tells which.
std::vector<CoordSysRow> BuildCoordSysRows(const std::vector<System>& systems,
                                           const std::function<std::optional<Box>(int code)>& boxOf,
                                           std::vector<std::string>& dropped);

}  // namespace tables
