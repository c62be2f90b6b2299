#pragma once
#include <string>
#include <vector>

#include "ProjDatabase.h"
#include "Realizations.h"

namespace tables {

enum class SystemKind { StatePlane, Utm, Geographic };

// A coordinate system the tables carry, with the words of its rows.
struct System {
    int code = 0;  // EPSG; the coordinate-system id
    SystemKind kind = SystemKind::StatePlane;
    std::string zone;  // PROJECTION value: the FIPS code, UTM<n> (north), UTM<n>S or GEOGRAPHIC
    const Realization* realization = nullptr;
    std::string units;  // UNITS value: FT (US survey feet), IFT (international feet), M or DEG
    // A state plane zone's names as PROJ's database writes them: the EPSG name after the datum
    // and the ESRI alias between "StatePlane_" and "_FIPS_".
    std::vector<std::string> zoneNames;
};

// Every state plane system (its conversion named by EPSG as a state plane zone's, or its ESRI
// alias carrying a FIPS code), UTM system and geographic system that EPSG defines on a
// realization of Realizations(), in its units; state plane zones in order of FIPS code, UTM
// zones north then south by number, then geographic systems, each zone's systems in the order
// of the realizations and units. Every state plane system left out (deprecated, on another
// datum, without a FIPS code, in other units) and every other system left out for a reason
// other than its datum is told in `skipped`.
std::vector<System> CollectSystems(const ProjDatabase& database, std::vector<std::string>& skipped);

}  // namespace tables
