#pragma once
#include <string>
#include <vector>

#include "KeyTable.h"
#include "Systems.h"

namespace tables {

// The PROJECTION keys of the state plane zones, each naming its FIPS code:
// - the code, and the code without its leading zero, alone or after "FIPS", "FIPS-", "SPCS",
//   "SPC", "STATE PLANE", "ZONE", "FIPS ZONE" or "SPCS ZONE", and glued to "FIPS";
// - each of the zone's names in PROJ's database ("Louisiana South", "Louisiana_South",
//   "California zone 3", "California_III"), its state written out or as its postal
//   abbreviation, its zone part as written, its directions also spelled out or abbreviated
//   word by word (SOUTH CENTRAL, S CENTRAL and SC, N and NORTH), a zone part of several other
//   words also by its initials (LONG ISLAND and LI), a zone number also in the other of arabic
//   and roman figures with and without ZONE, a single zone also as the state alone and as 1Z,
//   any named zone part also followed by ZONE; each alone or after "SPCS", "SPC" or "STATE
//   PLANE", and each also with the code after it, in parentheses after it, before it or after
//   "FIPS" after it (LA SOUTH 1702, LA SOUTH (1702), 1702 LA SOUTH, LA SOUTH FIPS 1702); with
//   the postal abbreviation also as NGS and OPUS reports print it (SPC (1702 LA S),
//   (1702 LA S), 1900(MD));
// - short forms as they stand: the state also in its older abbreviation (CALIF, TEX), the
//   directions in any of their abbreviations (SO, NO, CEN), initials also dotted (L.I.), a
//   single zone also as ZONE, SINGLE or 1Z (SC ZONE, KY SINGLE), joined to the state by a
//   blank, a hyphen or STATE PLANE (LA SO, LA-S, LA STATE PLANE SOUTH);
// - the postal abbreviation glued to the directions' letters, the initials, 1Z or the zone's
//   number (NYLI, KY1Z, CA3);
// - California's numbered zones after CCS83, CCS27 or CCS, with and without ZONE;
// - the state alone where the tables have one zone in that state.
// A name in which no state is found is told in `problems`.
void AddZoneKeys(const std::vector<System>& systems, KeyTable& keys, std::vector<std::string>& problems);

}  // namespace tables
