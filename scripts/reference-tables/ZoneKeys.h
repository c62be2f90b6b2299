#pragma once
#include <string>
#include <vector>

#include "KeyTable.h"
#include "Systems.h"

namespace tables {

// The PROJECTION keys of the state plane zones, each naming its FIPS code:
// - the code, and the code without its leading zero, alone or after "FIPS", "SPCS", "SPC" or
//   "STATE PLANE";
// - each of the zone's names in PROJ's database ("Louisiana South", "Louisiana_South",
//   "California zone 3", "California_III"), its state written out or as its postal
//   abbreviation, its zone part as written, its directions also spelled out and abbreviated
//   (SOUTH CENTRAL and SC, N and NORTH), a spelled-out direction also followed by ZONE, a zone
//   number also in the other of arabic and roman figures with and without ZONE, and a single
//   zone also as the state alone; each alone or after "SPCS", "SPC" or "STATE PLANE";
// - the state alone where the tables have one zone in that state.
// A name in which no state is found is told in `problems`.
void AddZoneKeys(const std::vector<System>& systems, KeyTable& keys, std::vector<std::string>& problems);

}  // namespace tables
