#pragma once
#include <vector>

#include "KeyTable.h"
#include "Systems.h"

namespace tables {

// The keys of the words other than state plane zones, for the values the systems use:
// - PROJECTION: each UTM zone as UTM 15, UTM15, UTM-15, UTM 05, UTM ZONE 15, UTM ZONE 15N,
//   UTM 15-N, UTM ZONE 15 (N), UTM 15 NORTH, ZONE 15, 15N ... (a bare number is north) and each
//   south zone as UTM 15S, UTM ZONE 15 S, UTM 15 SOUTH, 15S ...; GEOGRAPHIC as GEOGRAPHIC,
//   GEODETIC, LATLONG, LAT/LONG ...
// - HORIZONTAL_DATUM: NAD27, NAD83 and WGS84 as NAD27, NAD 27, NAD-27, NAD 1927, NORTH
//   AMERICAN DATUM OF 1927 ...; each NAD83 realization as NAD83(2011) where the datum line
//   names it (NAD 83(2011), NAD83/2011, NAD_83(2011) EPOCH 2010.0000, NA2011, HARN ...).
// - HORIZONTAL_EPOCH: each realization's epoch word, its names alone, in parentheses, followed
//   by ADJ and after NAD83 (NAD 83, NAD_83, NAD 1983 ...) with and without parentheses, its
//   epoch years with one to four decimals, alone or after EPOCH (EPOCH 2010.00,
//   EPOCH:2010.0000) where the year names no earlier realization, and after the realization as
//   OPUS writes it (NAD_83(2011) EPOCH 2010.0000, NAD_83(2011)(EPOCH:2010.0000),
//   NAD_83(2011) @ 2010.0000); a year of 1990 to 1999 is the HARN.
// - UNITS: FT (US survey feet), IFT (international feet), FEET (feet that say not which), M
//   and DEG (DMS too) in their usual spellings.
void AddWordKeys(const std::vector<System>& systems, KeyTable& keys);

}  // namespace tables
