#pragma once
#include <string>
#include <vector>

namespace tables {

// A geographic system that the tables serve, with the datum and epoch words its rows carry:
// NAD27, each NAD83 realization and WGS84. Systems on any other geographic system stay out.
struct Realization {
    int geographicCode;  // EPSG
    std::string datum;   // HORIZONTAL_DATUM value
    std::string epoch;   // HORIZONTAL_EPOCH value; empty for a datum without realizations
    // The empty epoch selects this realization too (NAD83's original adjustment).
    bool servesEmptyEpoch;
    // The realization also answers this epoch where a zone in the same units has no system of
    // that epoch (the 2011 adjustment of the Pacific and Mariana plates, where NAD83(2011) has
    // no system); empty for none.
    std::string elsewhereEpoch;
    // What crews write for the epoch besides the value itself: realization names (each also
    // written after NAD83 in its usual ways) and the years of the epochs the realization's
    // coordinates are given at (written with one to four decimals, as OPUS prints them); a
    // year written alone names the first realization that lists it.
    std::vector<std::string> names;
    std::vector<std::string> epochYears;
};

// In the order the tables list them.
const std::vector<Realization>& Realizations();

// The HORIZONTAL_DATUM value that names the datum with the realization of this epoch word
// ("NAD83(2011)"), for a realization written in the datum line; empty for no epoch.
std::string RealizationDatum(const std::string& datum, const std::string& epoch);

// The realization of the geographic system, or none.
const Realization* FindRealization(int geographicCode);

}  // namespace tables
