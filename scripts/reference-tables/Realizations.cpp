#include "Realizations.h"

namespace tables {

// The epoch scheme: an epoch word selects a NAD83 realization by the year of its adjustment or
// by its common name; a NAD83 system with no epoch is the original adjustment of 1986, as the
// examples' rows have always read. NAD27 and WGS84 rows have no epoch. The HARN adjustments
// were made state by state from 1990 to 1999, and NGS datasheets name each by its year
// ("NAD 83(1992)"): in a zone, any of those years is that state's HARN.
const std::vector<Realization>& Realizations() {
    static const std::vector<Realization> realizations = [] {
        std::vector<std::string> harn = {"HARN", "HPGN"};
        for (int year = 1990; year <= 1999; ++year) {
            harn.push_back(std::to_string(year));
            harn.push_back("HARN " + std::to_string(year));
        }
        return std::vector<Realization>{
            {4267, "NAD27", "", false, "", {}, {}},
            {4269, "NAD83", "1986", true, "", {"1986"}, {}},
            {4152, "NAD83", "HARN", false, "", harn, {}},
            {4759, "NAD83", "2007", false, "", {"NSRS2007", "NSRS 2007", "2007"}, {"2007"}},
            {6318, "NAD83", "2011", false, "", {"2011"}, {"2010"}},
            {6783, "NAD83", "CORS96", false, "", {"CORS96", "CORS 96"}, {"2002"}},
            {6322, "NAD83", "PA11", false, "2011", {"PA11", "PA 11"}, {"2010"}},
            {6325, "NAD83", "MA11", false, "2011", {"MA11", "MA 11"}, {"2010"}},
            {4326, "WGS84", "", false, "", {}, {}},
        };
    }();
    return realizations;
}

std::string RealizationDatum(const std::string& datum, const std::string& epoch) {
    return epoch.empty() ? std::string() : datum + "(" + epoch + ")";
}

const Realization* FindRealization(int geographicCode) {
    for (const Realization& realization : Realizations()) {
        if (realization.geographicCode == geographicCode) return &realization;
    }
    return nullptr;
}

}  // namespace tables
