#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "CoordSysRows.h"
#include "KeyTable.h"

namespace tables {

// Each file is written beside its place and renamed over it, so a failed run leaves the old
// tables whole. Tables have a header line and CR LF line ends.
void WriteDomains(const std::filesystem::path& file, const std::vector<KeyTable::Row>& rows);
void WriteCoordSys(const std::filesystem::path& file, const std::vector<CoordSysRow>& rows);

// One file <id>.prj per id holding the text and a line end, as projinfo prints it; any other
// projection file in the folder is removed.
void WriteProjectionFiles(const std::filesystem::path& folder, const std::map<int, std::string>& textOf);

void WriteText(const std::filesystem::path& file, const std::string& text);

// The records of a table written as DOMAINS.csv is (header line, domain, key, value), kept
// as they stand.
std::vector<KeyTable::Row> ReadDomainRows(const std::filesystem::path& file);

}  // namespace tables
