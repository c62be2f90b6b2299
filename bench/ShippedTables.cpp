/*
 * Writes a small registry file into a fresh temporary folder and names it in the process
 * environment; the destructor undoes both. A non-empty folder path records that the set-up
 * happened, so a failed mkdtemp leaves nothing to undo.
 */
#include "bench/ShippedTables.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace tesl {

ShippedTables::ShippedTables() {
    Text pattern = (std::filesystem::temp_directory_path() / "tessaline-tables-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    folder_ = pattern;
    const Text registry = folder_ + "/registry";
    const Text tables = TESSALINE_SHIPPED_TABLES;
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // variable names it.
    std::ofstream(registry, std::ios::binary) << "[HKEY_LOCAL_MACHINE\\Software\\KORVA\\Tessaline\\Paths]\n"
                                              << "DomainFilePath=REG_SZ:" << tables << "/DOMAINS.csv\n"
                                              << "CoordSysFilePath=REG_SZ:" << tables << "/COORDSYS.csv\n"
                                              << "PrjPath=REG_SZ:" << tables << "/coordsys\n";
    setenv("TESSALINE_REGISTRY", registry.c_str(), 1);
}

ShippedTables::~ShippedTables() {
    if (folder_.empty()) return;
    unsetenv("TESSALINE_REGISTRY");
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace tesl
