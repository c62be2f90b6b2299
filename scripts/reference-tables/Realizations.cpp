#include "Realizations.h"

namespace tables {

// The epoch scheme: an epoch word selects a NAD83 realization by the year of its adjustment or
// by its common name; a NAD83 system with no epoch is the original adjustment of 1986, as the
// examples' rows have always read. NAD27 and WGS84 rows have no epoch.
const std::vector<Realization>& Realizations() {
    static const std::vector<Realization> realizations = {
        {4267, "NAD27", "", false, "", {}, {}},
        {4269, "NAD83", "1986", true, "", {"1986"}, {}},
        {4152, "NAD83", "HARN", false, "", {"HARN", "HPGN"}, {}},
        {4759, "NAD83", "2007", false, "", {"NSRS2007", "NSRS 2007", "2007"}, {"2007.00"}},
        {6318, "NAD83", "2011", false, "", {"2011"}, {"2010.00"}},
        {6783, "NAD83", "CORS96", false, "", {"CORS96", "CORS 96"}, {"2002.00"}},
        {6322, "NAD83", "PA11", false, "2011", {"PA11", "PA 11"}, {}},
        {6325, "NAD83", "MA11", false, "2011", {"MA11", "MA 11"}, {}},
        {4326, "WGS84", "", false, "", {}, {}},
    };
    return realizations;
}

const Realization* FindRealization(int geographicCode) {
    for (const Realization& realization : Realizations()) {
        if (realization.geographicCode == geographicCode) return &realization;
    }
    return nullptr;
}

}  // namespace tables
