// Writes the reference tables that ship with the library from PROJ's database: COORDSYS.csv
// (every state plane, UTM and geographic system on NAD27, a NAD83 realization or WGS84 that
// EPSG defines), coordsys/<id>.prj (each system's ESRI text as PROJ writes it), DOMAINS.csv
// (the ways crews write those zones, datums, epochs and units, and the descriptions kept in
// DESCRIPTIONS) and TABLES-SOURCE.txt (the versions they came from). Prints what it wrote and
// every key or record it left out.
//
//   tessaline_reference_tables DESCRIPTIONS OUTPUT_FOLDER
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "AreaBox.h"
#include "CoordSysRows.h"
#include "KeyTable.h"
#include "ProjDatabase.h"
#include "Systems.h"
#include "TableFiles.h"
#include "WordKeys.h"
#include "ZoneKeys.h"

namespace tables {
namespace {

struct Described {
    std::string text;  // the projection file's text
    std::optional<Box> box;
};

// Each system's projection text and box; a system PROJ cannot write is left out and told.
std::map<int, Described> Describe(const ProjDatabase& database, std::vector<System>& systems,
                                  std::vector<std::string>& skipped) {
    std::map<int, Described> described;
    std::vector<System> kept;
    for (System& system : systems) {
        const std::string code = std::to_string(system.code);
        const ProjObject crs(
            proj_create_from_database(database.Context(), "EPSG", code.c_str(), PJ_CATEGORY_CRS, 0, nullptr));
        const char* text = crs ? proj_as_wkt(database.Context(), crs.get(), PJ_WKT1_ESRI, nullptr) : nullptr;
        if (!text) {
            skipped.push_back("EPSG:" + code + ": PROJ writes no ESRI text for it");
            continue;
        }
        const std::optional<Box> box = AreaBox(database.Context(), crs.get());
        if (!box) skipped.push_back("EPSG:" + code + ": no box (PROJ cannot carry its area of use); kept without one");
        described.emplace(system.code, Described{text, box});
        kept.push_back(std::move(system));
    }
    systems = std::move(kept);
    return described;
}

std::string Versions(const ProjDatabase& database) {
    return "DOMAINS.csv, COORDSYS.csv and coordsys/ were generated from PROJ's database by\n"
           "scripts/reference-tables/generate (see README.md).\n"
           "PROJ " + std::string(proj_info().version) + "\n" +
           "EPSG " + database.Metadata("EPSG.VERSION") + " (" + database.Metadata("EPSG.DATE") + ")\n" +
           "ESRI " + database.Metadata("ESRI.VERSION") + " (" + database.Metadata("ESRI.DATE") + ")\n";
}

void Print(const char* heading, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    std::printf("%s (%zu):\n", heading, lines.size());
    for (const std::string& line : lines) std::printf("  %s\n", line.c_str());
}

int Run(const std::filesystem::path& descriptions, const std::filesystem::path& output) {
    const ProjDatabase database;
    std::vector<std::string> skipped, dropped, problems;
    std::vector<System> systems = CollectSystems(database, skipped);
    const std::map<int, Described> described = Describe(database, systems, skipped);

    const std::vector<CoordSysRow> rows = BuildCoordSysRows(
        systems, [&](int code) { return described.at(code).box; }, dropped);
    std::map<int, std::string> textOf;
    for (const CoordSysRow& row : rows) textOf.emplace(row.code, described.at(row.code).text);

    KeyTable keys;
    AddZoneKeys(systems, keys, problems);
    AddWordKeys(systems, keys);
    for (const KeyTable::Row& row : ReadDomainRows(descriptions)) keys.Add(row.domain, row.key, row.value);
    const std::vector<KeyTable::Row> domainRows = keys.Rows();

    WriteCoordSys(output / "COORDSYS.csv", rows);
    WriteProjectionFiles(output / "coordsys", textOf);
    WriteDomains(output / "DOMAINS.csv", domainRows);
    WriteText(output / "TABLES-SOURCE.txt", Versions(database));

    std::printf("%s", Versions(database).c_str());
    std::printf("COORDSYS.csv: %zu records, %zu ids (projection files)\n", rows.size(), textOf.size());
    std::map<std::string, int> perDomain;
    for (const KeyTable::Row& row : domainRows) ++perDomain[row.domain];
    std::printf("DOMAINS.csv: %zu records:", domainRows.size());
    for (const auto& [domain, count] : perDomain) std::printf(" %s %d", domain.c_str(), count);
    std::printf("\n");
    Print("Systems left out", skipped);
    Print("Records left out", dropped);
    Print("Keys left out", keys.Collisions());
    Print("Names not understood", problems);
    return 0;
}

}  // namespace
}  // namespace tables

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DESCRIPTIONS OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    try {
        return tables::Run(argv[1], argv[2]);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}
