#include "CoordSysRows.h"

#include <map>
#include <set>

namespace tables {
namespace {

std::string CompositeKey(const std::string& zone, const std::string& datum, const std::string& epoch,
                         const std::string& units) {
    return zone + "," + datum + "," + epoch + "," + units;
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
        for (const std::string& epoch : epochs) {
            rows.push_back({system.zone, realization.datum, epoch, system.units, system.code, std::nullopt});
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
