#pragma once
#include <vector>

#include "KeyTable.h"
#include "Systems.h"

namespace tables {

// The keys of the words other than state plane zones, for the values the systems use:
// - PROJECTION: each UTM zone as UTM 15, UTM15, UTM 05, UTM ZONE 15, UTM ZONE 15N, UTM 15 N,
//   UTM 15 NORTH ... (a bare number is north) and each south zone as UTM 15S, UTM ZONE 15 S,
//   UTM 15 SOUTH ...; GEOGRAPHIC as GEOGRAPHIC, LATLONG, LAT/LONG ...
// - HORIZONTAL_DATUM: NAD27, NAD83 and WGS84 as NAD27, NAD 27, NAD-27, NAD 1927, NORTH
//   AMERICAN DATUM OF 1927 ...
// - HORIZONTAL_EPOCH: each realization's epoch word, its names alone and after NAD83 (NAD 83,
//   NAD 1983) with and without parentheses, and its dates.
// - UNITS: FT (US survey feet), IFT (international feet), M and DEG in their usual spellings.
void AddWordKeys(const std::vector<System>& systems, KeyTable& keys);

}  // namespace tables
