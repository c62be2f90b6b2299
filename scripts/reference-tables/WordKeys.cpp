/*
 * Turns the values that the collected systems use into the many spellings found in survey files,
 * and adds each spelling to the KeyTable as a key for its value. AddWordKeys drives it: it walks
 * the systems for zones, the realizations for datums and epochs, and a fixed list for units, and a
 * value that no system uses gets no keys. Sets of what is already done keep a value shared by many
 * systems from being expanded again. State plane zones get no keys here. The realizations must be
 * walked in their table order, because an epoch year written alone goes to the first used
 * realization that lists it.
 */
#include "WordKeys.h"

#include <functional>
#include <set>
#include <string>
#include <utility>

namespace tables {
namespace {

// The value is a zone word as CollectUtm builds it, UTM15 or UTM15S. std::stoi stops at the S, so
// both give 15. A number below ten is also written with a leading zero: UTM5 gets the keys UTM 5
// and UTM 05.
void AddUtmKeys(const std::string& value, KeyTable& keys) {
    const bool south = value.back() == 'S';
    const int number = std::stoi(value.substr(3));
    std::vector<std::string> numbers = {std::to_string(number)};
    if (number < 10) numbers.push_back("0" + std::to_string(number));
    // '#' stands for the zone's number.
    static const std::vector<const char*> northForms = {
        "UTM #", "UTM#", "UTM-#", "UTM ZONE #", "UTM ZONE #N", "UTM #N", "UTM#N", "UTM-#N", "UTM # N", "UTM #-N",
        "UTM ZONE # N", "UTM ZONE # (N)", "UTM ZONE #(N)", "UTM # NORTH", "UTM ZONE # NORTH", "ZONE #", "ZONE #N",
        "ZONE # N", "#N", "UTM (ZONE #)", "UTM(ZONE #)", "UTM (ZONE #N)", "UTM (#)", "UTM (#N)"};
    // Each southern form carries S or SOUTH, since a zone written without a hemisphere is taken as
    // north. The two lists must share no form, or one key would stand for two zones.
    static const std::vector<const char*> southForms = {
        "UTM #S", "UTM#S", "UTM-#S", "UTM # S", "UTM #-S", "UTM ZONE #S", "UTM ZONE # S", "UTM ZONE # (S)",
        "UTM ZONE #(S)", "UTM # SOUTH", "UTM ZONE # SOUTH", "ZONE #S", "ZONE # S", "#S", "UTM (ZONE #S)",
        "UTM(ZONE #S)", "UTM (#S)"};
    for (const std::string& n : numbers) {
        for (const char* form : south ? southForms : northForms) {
            std::string key = form;
            key.replace(key.find('#'), 1, n);
            keys.Add("PROJECTION", key, value);
        }
    }
}

void AddGeographicKeys(KeyTable& keys) {
    for (const char* key : {"GEOGRAPHIC", "GEOGRAPHICS", "GEODETIC", "LATLONG", "LAT LONG", "LAT/LONG", "LAT-LONG", "LATLON",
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
    // Two years and four separators make eight keys for each datum, for NAD83 from NAD83 and NAD
    // 83 to NAD_1983.
    for (const std::string& y : {year, fullYear}) {
        for (const char* separator : {"", " ", "-", "_"}) keys.Add("HORIZONTAL_DATUM", stem + separator + y, datum);
    }
    // Any stem but NAD gets the long name of WGS, so a datum with another stem needs its own case
    // here.
    const std::string longName = stem == "NAD" ? "NORTH AMERICAN DATUM" : "WORLD GEODETIC SYSTEM";
    keys.Add("HORIZONTAL_DATUM", longName + " " + fullYear, datum);
    keys.Add("HORIZONTAL_DATUM", longName + " OF " + fullYear, datum);
}

bool StartsWithDigit(const std::string& text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

// "2010" -> 2010.0, 2010.00, 2010.000, 2010.0000.
std::vector<std::string> EpochForms(const std::string& year) {
    std::vector<std::string> forms;
    std::string form = year + ".";
    // The append changes form itself and a copy of it is stored, so each entry has one zero more
    // than the last.
    for (int decimals = 1; decimals <= 4; ++decimals) forms.push_back(form += "0");
    return forms;
}

// How OPUS reports and crews join a realization and the year of its epoch:
// NAD_83(2011) EPOCH 2010.0000, NAD_83(2011)(EPOCH:2010.0000), NAD_83(2011) @ 2010.0000.
const std::pair<const char*, const char*> kEpochJoints[] = {
    {" EPOCH ", ""}, {" EPOCH:", ""}, {"(EPOCH:", ")"}, {" (EPOCH:", ")"},
    {"(EPOCH ", ")"}, {" (EPOCH ", ")"}, {" @ ", ""},  {" @", ""},
};

// An epoch year with nothing before it: 2010.0000, EPOCH 2010.00, EPOCH:2010.0000.
const std::pair<const char*, const char*> kEpochAlone[] = {
    {"", ""}, {"EPOCH ", ""}, {"EPOCH:", ""}, {"EPOCH: ", ""}, {"(EPOCH:", ")"}, {"(EPOCH ", ")"},
};

// The ways NGS datasheets, OPUS reports and crews write a realization. `withDatum` tells the
// forms that also name the datum, and so may stand in the datum line. `yearAlone` tells
// whether an epoch year written alone names this realization.
void ForEachRealizationForm(const Realization& realization, const std::function<bool(const std::string& year)>& yearAlone,
                            const std::function<void(const std::string& form, bool withDatum)>& take) {
    static const char* const datums[] = {"NAD83", "NAD 83", "NAD 1983", "NAD_83", "NAD_1983", "NAD-83"};
    static const char* const opusDatums[] = {"NAD83", "NAD 83", "NAD_83"};
    for (const std::string& name : realization.names) {
        // A name that is only a year, such as 2011, would not tell a datum by itself, so it stays
        // out of the datum line, while HARN may stand there. HARN 1992 starts with a letter and
        // counts as a name.
        const bool year = StartsWithDigit(name);
        take(name, !year);
        take("(" + name + ")", false);
        take(name + " ADJ", false);
        if (year) take("NA" + name, true);
        for (const char* datum : datums) {
            for (const auto& [open, close] : {std::pair{"(", ")"}, {" (", ")"}, {" ", ""}, {"/", ""}}) {
                take(std::string(datum) + open + name + close, true);
            }
        }
        // Here the year follows a named realization and is never ambiguous, so yearAlone is not
        // asked: NAD83(PA11) EPOCH 2010.00 is a form of PA11 even when 2010.00 alone belongs to
        // 2011. One name with one epoch year yields 4 x 3 x 8 = 96 forms.
        for (const std::string& epoch : realization.epochYears) {
            for (const std::string& written : EpochForms(epoch)) {
                for (const char* datum : opusDatums) {
                    for (const auto& [open, close] : kEpochJoints) {
                        take(std::string(datum) + "(" + name + ")" + open + written + close, true);
                    }
                }
            }
        }
    }
    for (const std::string& epoch : realization.epochYears) {
        // The call also claims the year, so it must run once per realization and stay outside the
        // loop over names.
        if (!yearAlone(epoch)) continue;
        for (const std::string& written : EpochForms(epoch)) {
            for (const auto& [open, close] : kEpochAlone) take(open + written + close, false);
        }
    }
}

// `yearsTaken` holds the epoch years that name an earlier realization when written alone.
void AddRealizationKeys(const Realization& realization, std::set<std::string>& yearsTaken, KeyTable& keys) {
    const std::string& epoch = realization.epoch;
    const std::string datum = RealizationDatum(realization.datum, epoch);
    // The epoch is often among the realization's own names too, so the same key with the same
    // value can reach Add more than once, as 2011 does.
    keys.Add("HORIZONTAL_EPOCH", epoch, epoch);
    keys.Add("HORIZONTAL_DATUM", datum, datum);
    // The insertion succeeds only for the first realization that asks. With 2011, PA11 and MA11
    // all in use, 2010 goes to 2011, which comes first in Realizations().
    const auto yearAlone = [&](const std::string& year) { return yearsTaken.insert(year).second; };
    ForEachRealizationForm(realization, yearAlone, [&](const std::string& form, bool withDatum) {
        keys.Add("HORIZONTAL_EPOCH", form, epoch);
        if (withDatum) keys.Add("HORIZONTAL_DATUM", form, datum);
    });
}

void AddUnitsKeys(const std::string& units, KeyTable& keys) {
    static const std::vector<std::pair<std::string, std::vector<const char*>>> spellings = {
        {"FT",
         {"US SURVEY FEET", "US SURVEY FOOT", "US SURVEY FT", "U.S. SURVEY FEET", "U.S. SURVEY FOOT", "USFT",
          "US FT", "US FEET", "US FOOT", "U.S. FT", "U.S. FEET", "FTUS", "FT US", "FT-US", "US-FT", "FT (US)",
          "FT (US SURVEY)", "FEET (US SURVEY)", "FOOT (US SURVEY)", "SURVEY FEET", "SURVEY FOOT", "SFT"}},
        {"IFT",
         {"IFT", "FTI", "INTERNATIONAL FEET", "INTERNATIONAL FOOT", "INTERNATIONAL FT", "INTL FEET", "INTL FOOT",
          "INTL FT", "INT FT", "INT'L FEET", "INT'L FOOT", "INT'L FT", "FT INTL", "FTINTL", "FT-INTL", "FT (INTL)",
          "FT (INT'L)", "FEET (INTL)", "FEET (INT'L)", "FEET (INTERNATIONAL)", "FOOT (INTERNATIONAL)"}},
        // Feet that say not which: the foot of the zone's law (see CoordSysRows.h).
        {"FEET", {"FT", "FEET", "FOOT", "FT.", "FEET."}},
        {"M", {"M", "METER", "METERS", "METRE", "METRES", "MTRS", "MTR", "M."}},
        {"DEG", {"DEG", "DEGREE", "DEGREES", "DECIMAL DEGREES", "DD", "DMS"}},
    };
    // Units without an entry add nothing. The bare key FT belongs to FEET and not to the value FT,
    // because it does not say which foot is meant.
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
        // The kind is tested first, so only UTM zones enter the set; the same zone on several
        // realizations is expanded once.
        if (system.kind == SystemKind::Utm && utmDone.insert(system.zone).second) AddUtmKeys(system.zone, keys);
        if (system.kind == SystemKind::Geographic && !geographicDone) {
            AddGeographicKeys(keys);
            geographicDone = true;
        }
    }
    // Datums, epochs and units in the order of the realizations and units used.
    std::set<std::string> datums, epochs, units, yearsTaken;
    for (const Realization& realization : Realizations()) {
        bool used = false;
        // Comparing addresses is enough, because the systems' pointers come from FindRealization,
        // which points into this same static vector.
        for (const System& system : systems) used = used || system.realization == &realization;
        if (!used) continue;
        if (datums.insert(realization.datum).second) AddDatumKeys(realization.datum, keys);
        // NAD27 and WGS84 have an empty epoch and stop at their datum keys. NAD83's datum keys are
        // added once, though each of its realizations passes here.
        if (!realization.epoch.empty() && epochs.insert(realization.epoch).second) {
            AddRealizationKeys(realization, yearsTaken, keys);
        }
    }
    for (const char* value : {"FT", "IFT", "M", "DEG"}) {
        for (const System& system : systems) {
            // The units are compared before the insertion, so the set ends up holding just the
            // units in use, which the test for FEET below depends on.
            if (system.units == value && units.insert(value).second) AddUnitsKeys(value, keys);
        }
    }
    // FEET is no system's units, so the loop above cannot reach it; it is wanted as soon as either
    // foot is in use.
    if (units.contains("FT") || units.contains("IFT")) AddUnitsKeys("FEET", keys);
}

}  // namespace tables
