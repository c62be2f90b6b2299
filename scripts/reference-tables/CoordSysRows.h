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

// The records of the systems, in the systems' order: one per epoch word that selects a system
// (its realization's epoch; the empty epoch too for NAD83's original adjustment; the
// realization's epoch of elsewhere where no system of the zone and units has that epoch); each
// again under the datum word of that realization ("NAD83(2011)", the realization written in
// the datum line) with the empty epoch and with that epoch; and each again with the units
// FEET (feet that say not which) for a US survey foot system, and for an international foot
// system of NAD83 in a state whose law gives that foot where EPSG has no US survey foot system
// of the zone and realization. Only the first record of an id carries its box. Four words
// that would name two ids give neither a record, and `dropped` tells which.
std::vector<CoordSysRow> BuildCoordSysRows(const std::vector<System>& systems,
                                           const std::function<std::optional<Box>(int code)>& boxOf,
                                           std::vector<std::string>& dropped);

}  // namespace tables
