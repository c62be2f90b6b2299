#include "WordKeys.h"

#include <set>
#include <string>

namespace tables {
namespace {

void AddUtmKeys(const std::string& value, KeyTable& keys) {
    const bool south = value.back() == 'S';
    const int number = std::stoi(value.substr(3));
    std::vector<std::string> numbers = {std::to_string(number)};
    if (number < 10) numbers.push_back("0" + std::to_string(number));
    // '#' stands for the zone's number.
    static const std::vector<const char*> northForms = {
        "UTM #", "UTM#", "UTM ZONE #", "UTM ZONE #N", "UTM #N", "UTM#N", "UTM # N", "UTM ZONE # N", "UTM # NORTH",
        "UTM ZONE # NORTH"};
    static const std::vector<const char*> southForms = {
        "UTM #S", "UTM#S", "UTM # S", "UTM ZONE #S", "UTM ZONE # S", "UTM # SOUTH", "UTM ZONE # SOUTH"};
    for (const std::string& n : numbers) {
        for (const char* form : south ? southForms : northForms) {
            std::string key = form;
            key.replace(key.find('#'), 1, n);
            keys.Add("PROJECTION", key, value);
        }
    }
}

void AddGeographicKeys(KeyTable& keys) {
    for (const char* key : {"GEOGRAPHIC", "GEOGRAPHICS", "LATLONG", "LAT LONG", "LAT/LONG", "LAT-LONG", "LATLON",
                            "LAT LON", "LAT/LON", "LONG/LAT"}) {
        keys.Add("PROJECTION", key, "GEOGRAPHIC");
    }
}

// NAD27 -> stem NAD, years 27 and 1927.
void AddDatumKeys(const std::string& datum, KeyTable& keys) {
    const std::string stem = datum.substr(0, 3);
    const std::string year = datum.substr(3);
    // NAD27, NAD83 and WGS84 are all of the twentieth century.
    const std::string fullYear = "19" + year;
    for (const std::string& y : {year, fullYear}) {
        for (const char* separator : {"", " ", "-", "_"}) keys.Add("HORIZONTAL_DATUM", stem + separator + y, datum);
    }
    const std::string longName = stem == "NAD" ? "NORTH AMERICAN DATUM" : "WORLD GEODETIC SYSTEM";
    keys.Add("HORIZONTAL_DATUM", longName + " " + fullYear, datum);
    keys.Add("HORIZONTAL_DATUM", longName + " OF " + fullYear, datum);
}

void AddEpochKeys(const Realization& realization, KeyTable& keys) {
    const std::string& epoch = realization.epoch;
    keys.Add("HORIZONTAL_EPOCH", epoch, epoch);
    for (const std::string& name : realization.names) {
        keys.Add("HORIZONTAL_EPOCH", name, epoch);
        for (const char* datum : {"NAD83", "NAD 83", "NAD 1983"}) {
            keys.Add("HORIZONTAL_EPOCH", std::string(datum) + "(" + name + ")", epoch);
            keys.Add("HORIZONTAL_EPOCH", std::string(datum) + " (" + name + ")", epoch);
            keys.Add("HORIZONTAL_EPOCH", std::string(datum) + " " + name, epoch);
        }
    }
    for (const std::string& date : realization.dates) keys.Add("HORIZONTAL_EPOCH", date, epoch);
}

void AddUnitsKeys(const std::string& units, KeyTable& keys) {
    static const std::vector<std::pair<std::string, std::vector<const char*>>> spellings = {
        {"FT",
         {"FT", "FEET", "FOOT", "US SURVEY FEET", "US SURVEY FOOT", "US SURVEY FT", "U.S. SURVEY FEET",
          "U.S. SURVEY FOOT", "USFT", "US FT", "US FEET", "US FOOT", "FTUS", "FT US", "SURVEY FEET", "SURVEY FOOT",
          "SFT"}},
        {"IFT",
         {"IFT", "FTI", "INTERNATIONAL FEET", "INTERNATIONAL FOOT", "INTERNATIONAL FT", "INTL FEET", "INTL FOOT",
          "INTL FT", "INT FT", "FT INTL", "FTINTL"}},
        {"M", {"M", "METER", "METERS", "METRE", "METRES"}},
        {"DEG", {"DEG", "DEGREE", "DEGREES", "DECIMAL DEGREES", "DD"}},
    };
    for (const auto& [value, keysOfValue] : spellings) {
        if (value != units) continue;
        for (const char* key : keysOfValue) keys.Add("UNITS", key, value);
    }
}

}  // namespace

void AddWordKeys(const std::vector<System>& systems, KeyTable& keys) {
    std::set<std::string> utmDone;
    bool geographicDone = false;
    for (const System& system : systems) {
        if (system.kind == SystemKind::Utm && utmDone.insert(system.zone).second) AddUtmKeys(system.zone, keys);
        if (system.kind == SystemKind::Geographic && !geographicDone) {
            AddGeographicKeys(keys);
            geographicDone = true;
        }
    }
    // Datums, epochs and units in the order of the realizations and units used.
    std::set<std::string> datums, epochs, units;
    for (const Realization& realization : Realizations()) {
        bool used = false;
        for (const System& system : systems) used = used || system.realization == &realization;
        if (!used) continue;
        if (datums.insert(realization.datum).second) AddDatumKeys(realization.datum, keys);
        if (!realization.epoch.empty() && epochs.insert(realization.epoch).second) AddEpochKeys(realization, keys);
    }
    for (const char* value : {"FT", "IFT", "M", "DEG"}) {
        for (const System& system : systems) {
            if (system.units == value && units.insert(value).second) AddUnitsKeys(value, keys);
        }
    }
}

}  // namespace tables
