#include "CoordSysRows.h"

#include <map>
#include <set>

namespace tables {
namespace {

std::string CompositeKey(const std::string& zone, const std::string& datum, const std::string& epoch,
                         const std::string& units) {
    return zone + "," + datum + "," + epoch + "," + units;
}

// FIPS state codes of the states whose NAD83 state plane law defines the international foot:
// Arizona, Michigan, Montana, North Dakota, Oregon and South Carolina.
bool InternationalFootByLaw(const std::string& fips) {
    static const std::set<std::string> states = {"02", "21", "25", "33", "36", "39"};
    return fips.size() == 4 && states.contains(fips.substr(0, 2));
}

// The UNITS words of a system: its own; feet that say not which for a US survey foot system,
// and for an international foot system of NAD83 where the zone's law and EPSG give only that
// foot for the realization. `taken` holds the four words of every system's own epoch, so it
// tells whether EPSG has a US survey foot system of the zone and realization.
std::vector<std::string> UnitsWords(const System& system, const std::set<std::string>& taken) {
    std::vector<std::string> words = {system.units};
    if (system.units == "FT") words.push_back("FEET");
    const Realization& realization = *system.realization;
    const bool lawfulFoot = system.units == "IFT" && system.kind == SystemKind::StatePlane &&
                            realization.datum == "NAD83" && InternationalFootByLaw(system.zone);
    if (lawfulFoot && !taken.contains(CompositeKey(system.zone, realization.datum, realization.epoch, "FT"))) {
        words.push_back("FEET");
    }
    return words;
}

}  // namespace

std::vector<CoordSysRow> BuildCoordSysRows(const std::vector<System>& systems,
                                           const std::function<std::optional<Box>(int code)>& boxOf,
                                           std::vector<std::string>& dropped) {
    std::set<std::string> taken;  // the four words of every system's own epoch
    for (const System& system : systems) {
        taken.insert(CompositeKey(system.zone, system.realization->datum, system.realization->epoch, system.units));
    }
    std::vector<CoordSysRow> rows;
    for (const System& system : systems) {
        const Realization& realization = *system.realization;
        std::vector<std::string> epochs = {realization.epoch};
        if (realization.servesEmptyEpoch) epochs.push_back("");
        if (!realization.elsewhereEpoch.empty() &&
            !taken.contains(CompositeKey(system.zone, realization.datum, realization.elsewhereEpoch, system.units))) {
            epochs.push_back(realization.elsewhereEpoch);
        }
        // A realization written in the datum line stands alone or with the same epoch.
        std::vector<std::pair<std::string, std::string>> datumEpochs;
        for (const std::string& epoch : epochs) datumEpochs.emplace_back(realization.datum, epoch);
        for (const std::string& epoch : epochs) {
            if (epoch.empty()) continue;
            const std::string datum = RealizationDatum(realization.datum, epoch);
            datumEpochs.emplace_back(datum, "");
            datumEpochs.emplace_back(datum, epoch);
        }
        for (const std::string& units : UnitsWords(system, taken)) {
            for (const auto& [datum, epoch] : datumEpochs) {
                rows.push_back({system.zone, datum, epoch, units, system.code, std::nullopt});
            }
        }
    }
    std::map<std::string, std::set<int>> codesOf;
    for (const CoordSysRow& row : rows) {
        codesOf[CompositeKey(row.zone, row.datum, row.epoch, row.units)].insert(row.code);
    }
    std::vector<CoordSysRow> kept;
    std::set<int> boxed;
    for (CoordSysRow& row : rows) {
        const std::string key = CompositeKey(row.zone, row.datum, row.epoch, row.units);
        const std::set<int>& codes = codesOf[key];
        if (codes.size() > 1) {
            if (row.code == *codes.begin()) {
                std::string names;
                for (int code : codes) names += " EPSG:" + std::to_string(code);
                dropped.push_back("COORDSYS " + key + " would name" + names + ": left out");
            }
            continue;
        }
        if (boxed.insert(row.code).second) row.box = boxOf(row.code);
        kept.push_back(std::move(row));
    }
    return kept;
}

}  // namespace tables
