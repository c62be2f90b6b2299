#include "Systems.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace tables {
namespace {

// The UNITS value of an EPSG unit of the axes; empty for a unit the tables do not serve.
std::string UnitsWord(const std::string& unitCode) {
    static const std::map<std::string, std::string> words = {
        {"9001", "M"}, {"9002", "IFT"}, {"9003", "FT"}, {"9122", "DEG"}};
    const auto found = words.find(unitCode);
    return found == words.end() ? std::string() : found->second;
}

// The join that gives a system's first axis and so its unit.
const char* const kFirstAxis =
    " JOIN axis x ON x.coordinate_system_auth_name = s.coordinate_system_auth_name"
    " AND x.coordinate_system_code = s.coordinate_system_code AND x.coordinate_system_order = 1";

// The four digits after "_FIPS_" when they end the alias or a "_" follows; empty otherwise.
std::string FipsCode(const std::string& alias) {
    const auto at = alias.find("_FIPS_");
    if (at == std::string::npos) return {};
    const std::string code = alias.substr(at + 6, 4);
    const bool digits =
        code.size() == 4 && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
    const auto after = at + 10;
    if (!digits || (after < alias.size() && alias[after] != '_')) return {};
    return code;
}

// "NAD83(HARN) / Louisiana South (ftUS)" -> "Louisiana South".
std::string EpsgZoneName(const std::string& name) {
    const auto slash = name.find(" / ");
    std::string zone = slash == std::string::npos ? name : name.substr(slash + 3);
    if (!zone.empty() && zone.back() == ')') {
        const auto open = zone.rfind(" (");
        if (open != std::string::npos) zone.erase(open);
    }
    return zone;
}

// "NAD_1983_HARN_StatePlane_Louisiana_South_FIPS_1702_Feet" -> "Louisiana_South".
std::string EsriZoneName(const std::string& alias) {
    const auto start = alias.find("StatePlane_");
    const auto end = alias.find("_FIPS_");
    if (start == std::string::npos || end == std::string::npos || end < start + 11) return {};
    return alias.substr(start + 11, end - start - 11);
}

std::string RealizationCodes() {
    std::string codes;
    for (const Realization& realization : tables::Realizations()) {
        codes += (codes.empty() ? "" : ", ") + std::to_string(realization.geographicCode);
    }
    return codes;
}

// Takes a system when the tables serve its units; else tells why not.
void Take(System system, const std::string& unitCode, const std::string& name, std::vector<System>& systems,
          std::vector<std::string>& skipped) {
    system.units = UnitsWord(unitCode);
    if (system.units.empty()) {
        skipped.push_back("EPSG:" + std::to_string(system.code) + " " + name + ": unit EPSG:" + unitCode);
        return;
    }
    systems.push_back(std::move(system));
}

// The conversion's zone without its units: "SPCS83 Alabama East zone (meters)" and
// "SPCS83 Alabama East zone (US Survey feet)" are one zone.
std::string ZoneOfConversion(const std::string& name) {
    const auto open = name.rfind(" (");
    return open != std::string::npos && name.back() == ')' ? name.substr(0, open) : name;
}

// A conversion EPSG names as a state plane zone's: "SPCS83 Alabama East zone (US Survey feet)",
// "Michigan CS27 North zone", "Michigan State Plane East zone", "Guam SPCS", "Arizona
// Coordinate System East zone" (but not "Finland Uniform Coordinate System").
bool StatePlaneConversion(const std::string& name) {
    for (const char* word : {"SPCS", " CS27", " CS83", "State Plane"}) {
        if (name.find(word) != std::string::npos) return true;
    }
    return name.find("Coordinate System") != std::string::npos && ZoneOfConversion(name).ends_with(" zone");
}

// A projected system of EPSG as its state plane selection needs it.
struct Projected {
    std::string code, name, geodeticCode, conversionCode, conversionName, unitCode;
    bool deprecated = false, servedDatum = false;
    std::string fips, esriZone;  // from an ESRI alias with a FIPS code; empty without one
};

// A FIPS code learnt for a key from several systems; "" when they disagree.
void Learn(std::map<std::string, std::string>& fipsOf, const std::string& key, const std::string& fips) {
    const auto [found, added] = fipsOf.try_emplace(key, fips);
    if (!added && found->second != fips) found->second.clear();
}

std::vector<Projected> ReadProjected(const ProjDatabase& database) {
    std::vector<Projected> projected;
    database.Query(
        "SELECT s.code, s.name, s.deprecated, s.geodetic_crs_auth_name = 'EPSG', s.geodetic_crs_code,"
        " s.conversion_code, c.name, x.uom_code, (SELECT group_concat(a.alt_name, '|') FROM alias_name a"
        " WHERE a.table_name = 'projected_crs' AND a.auth_name = s.auth_name AND a.code = s.code"
        " AND a.source = 'ESRI') FROM projected_crs s" + std::string(kFirstAxis) +
        " LEFT JOIN conversion c ON c.auth_name = s.conversion_auth_name AND c.code = s.conversion_code"
        " WHERE s.auth_name = 'EPSG' AND s.conversion_auth_name = 'EPSG' ORDER BY CAST(s.code AS INTEGER)",
        [&](const std::vector<std::string>& row) {
            Projected system;
            system.code = row[0];
            system.name = row[1];
            system.geodeticCode = row[4];
            system.conversionCode = row[5];
            system.conversionName = row[6];
            system.unitCode = row[7];
            system.deprecated = row[2] != "0";
            system.servedDatum = row[3] == "1" && FindRealization(std::stoi(row[4]));
            std::string aliases = row[8];
            for (std::size_t at = 0; at <= aliases.size();) {
                const std::size_t bar = std::min(aliases.find('|', at), aliases.size());
                const std::string alias = aliases.substr(at, bar - at);
                if (system.fips.empty() && !FipsCode(alias).empty()) {
                    system.fips = FipsCode(alias);
                    system.esriZone = EsriZoneName(alias);
                }
                at = bar + 1;
            }
            projected.push_back(std::move(system));
        });
    return projected;
}

// The state plane systems are those whose conversion EPSG names as a state plane zone's, or
// whose ESRI alias carries a FIPS code. The FIPS code is the alias's; else that of another
// system of the same conversion, or of a conversion of the same zone in other units (deprecated
// systems' aliases too: they still tell the zone of their conversion).
void CollectStatePlane(const ProjDatabase& database, std::vector<System>& systems, std::vector<std::string>& skipped) {
    const std::vector<Projected> projected = ReadProjected(database);
    std::map<std::string, std::string> fipsOfConversion, fipsOfZone;
    for (const Projected& system : projected) {
        if (system.fips.empty()) continue;
        Learn(fipsOfConversion, system.conversionCode, system.fips);
        Learn(fipsOfZone, ZoneOfConversion(system.conversionName), system.fips);
    }
    const auto learnt = [](const std::map<std::string, std::string>& fipsOf, const std::string& key) {
        const auto found = fipsOf.find(key);
        return found == fipsOf.end() ? std::string() : found->second;
    };
    for (const Projected& system : projected) {
        if (system.fips.empty() && !StatePlaneConversion(system.conversionName)) continue;
        const std::string told = "EPSG:" + system.code + " " + system.name + ": ";
        if (system.deprecated) {
            skipped.push_back(told + "deprecated");
            continue;
        }
        if (!system.servedDatum) {
            skipped.push_back(told + "on geographic system EPSG:" + system.geodeticCode + ", which the tables do not serve");
            continue;
        }
        std::string fips = system.fips;
        if (fips.empty()) fips = learnt(fipsOfConversion, system.conversionCode);
        if (fips.empty()) fips = learnt(fipsOfZone, ZoneOfConversion(system.conversionName));
        if (fips.empty()) {
            skipped.push_back(told + "no FIPS code for its conversion \"" + system.conversionName + "\"");
            continue;
        }
        System taken;
        taken.code = std::stoi(system.code);
        taken.zone = fips;
        taken.realization = FindRealization(std::stoi(system.geodeticCode));
        taken.zoneNames = {EpsgZoneName(system.name)};
        if (!system.esriZone.empty()) taken.zoneNames.push_back(system.esriZone);
        Take(std::move(taken), system.unitCode, system.name, systems, skipped);
    }
}

// EPSG's UTM conversions are numbered 16000 + zone (north) and 16100 + zone (south).
void CollectUtm(const ProjDatabase& database, std::vector<System>& systems, std::vector<std::string>& skipped) {
    database.Query(
        "SELECT s.code, s.name, s.conversion_code, s.geodetic_crs_code, x.uom_code FROM projected_crs s" +
            std::string(kFirstAxis) +
            " WHERE s.auth_name = 'EPSG' AND s.deprecated = 0 AND s.geodetic_crs_auth_name = 'EPSG'"
            " AND s.geodetic_crs_code IN (" + RealizationCodes() + ") AND s.conversion_auth_name = 'EPSG'"
            " AND (CAST(s.conversion_code AS INTEGER) BETWEEN 16001 AND 16060"
            " OR CAST(s.conversion_code AS INTEGER) BETWEEN 16101 AND 16160)",
        [&](const std::vector<std::string>& row) {
            const int conversion = std::stoi(row[2]);
            const int number = conversion % 100;
            const bool south = conversion > 16100;
            // Only the plain "<datum> / UTM zone <n><N|S>": variants with other axes or units
            // share the conversion.
            if (EpsgZoneName(row[1]) != "UTM zone " + std::to_string(number) + (south ? "S" : "N") ||
                row[1].back() == ')') {
                skipped.push_back("EPSG:" + row[0] + " " + row[1] + ": a variant of the UTM zone");
                return;
            }
            System system;
            system.code = std::stoi(row[0]);
            system.kind = SystemKind::Utm;
            system.zone = "UTM" + std::to_string(number) + (south ? "S" : "");
            system.realization = FindRealization(std::stoi(row[3]));
            Take(std::move(system), row[4], row[1], systems, skipped);
        });
}

void CollectGeographic(const ProjDatabase& database, std::vector<System>& systems, std::vector<std::string>& skipped) {
    database.Query(
        "SELECT s.code, s.name, x.uom_code FROM geodetic_crs s" + std::string(kFirstAxis) +
            " WHERE s.auth_name = 'EPSG' AND s.deprecated = 0 AND s.type = 'geographic 2D'"
            " AND s.code IN (" + RealizationCodes() + ")",
        [&](const std::vector<std::string>& row) {
            System system;
            system.code = std::stoi(row[0]);
            system.kind = SystemKind::Geographic;
            system.zone = "GEOGRAPHIC";
            system.realization = FindRealization(system.code);
            Take(std::move(system), row[2], row[1], systems, skipped);
        });
}

int RealizationOrder(const Realization* realization) {
    return static_cast<int>(realization - tables::Realizations().data());
}

int UnitsOrder(const std::string& units) {
    static const std::vector<std::string> order = {"FT", "M", "IFT", "DEG"};
    return static_cast<int>(std::find(order.begin(), order.end(), units) - order.begin());
}

// UTM zones by hemisphere, then number; every other zone word sorts as text.
std::tuple<int, int, std::string> ZoneOrder(const System& system) {
    if (system.kind != SystemKind::Utm) return {0, 0, system.zone};
    const bool south = system.zone.back() == 'S';
    return {south ? 1 : 0, std::stoi(system.zone.substr(3)), ""};
}

}  // namespace

std::vector<System> CollectSystems(const ProjDatabase& database, std::vector<std::string>& skipped) {
    std::vector<System> systems;
    CollectStatePlane(database, systems, skipped);
    CollectUtm(database, systems, skipped);
    CollectGeographic(database, systems, skipped);
    std::stable_sort(systems.begin(), systems.end(), [](const System& a, const System& b) {
        return std::tuple(static_cast<int>(a.kind), ZoneOrder(a), RealizationOrder(a.realization), UnitsOrder(a.units),
                          a.code) <
               std::tuple(static_cast<int>(b.kind), ZoneOrder(b), RealizationOrder(b.realization), UnitsOrder(b.units),
                          b.code);
    });
    return systems;
}

}  // namespace tables
