/*
 * Writes the tables and the projection texts to disk, and reads a table of domain, key and value
 * back into rows. The writers build a file's whole text in memory and pass it to WriteText, which
 * alone puts content in place. Fields are joined with bare commas and no quoting, so a field must
 * not hold a comma itself. A file that cannot be opened or written ends the call with an
 * exception.
 */
#include "TableFiles.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace tables {
namespace {

// A whole number in plain digits, any other in the shortest text that reads back as it.
std::string NumberText(double value) {
    char buffer[32];
    // The whole-number branch is needed because the shortest text of a double may be an exponent:
    // 1000000.0 would come out as 1e+06. The bound of 1e15 keeps the cast within the range of long
    // long.
    const auto result = value == std::trunc(value) && std::fabs(value) < 1e15
                            ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value))
                            : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

void WriteText(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path temporary = file.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing flushes what is still buffered, so a late write failure shows in the stream's
        // state before the check and the rename is not reached.
        out.close();
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, file);
}

void WriteDomains(const std::filesystem::path& file, const std::vector<KeyTable::Row>& rows) {
    std::string text = "DOMAIN,KEY,VALUE\r\n";
    for (const KeyTable::Row& row : rows) text += row.domain + "," + row.key + "," + row.value + "\r\n";
    WriteText(file, text);
}

void WriteCoordSys(const std::filesystem::path& file, const std::vector<CoordSysRow>& rows) {
    std::string text = "FIPS_ZONE,HORIZONTAL_DATUM,HORIZONTAL_EPOCH,UNITS,MIN_X,MIN_Y,MAX_X,MAX_Y,CSID\r\n";
    for (const CoordSysRow& row : rows) {
        text += row.zone + "," + row.datum + "," + row.epoch + "," + row.units + ",";
        if (row.box) {
            text += NumberText(row.box->minX) + "," + NumberText(row.box->minY) + "," +
                    NumberText(row.box->maxX) + "," + NumberText(row.box->maxY);
        } else {
            // Three commas leave the four box columns empty; the comma before the code ends the
            // last of them.
            text += ",,,";
        }
        text += "," + std::to_string(row.code) + "\r\n";
    }
    WriteText(file, text);
}

void WriteProjectionFiles(const std::filesystem::path& folder, const std::map<int, std::string>& textOf) {
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".prj") continue;
        int code = 0;
        const std::string stem = path.stem().string();
        const auto parsed = std::from_chars(stem.data(), stem.data() + stem.size(), code);
        // The whole stem must parse as a number that textOf holds: 26915.prj can stay, while
        // 26915-old.prj stops parsing at the dash and is removed.
        if (parsed.ec != std::errc() || parsed.ptr != stem.data() + stem.size() || !textOf.contains(code)) {
            std::filesystem::remove(path);
        }
    }
    for (const auto& [code, text] : textOf) WriteText(folder / (std::to_string(code) + ".prj"), text + "\n");
}

std::vector<KeyTable::Row> ReadDomainRows(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::vector<KeyTable::Row> rows;
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find(',');
        const auto second = first == std::string::npos ? first : line.find(',', first + 1);
        // Without a first comma, second is npos as well, so blank lines drop out here along with
        // records of too few or too many columns.
        if (second == std::string::npos || line.find(',', second + 1) != std::string::npos) continue;
        rows.push_back({line.substr(0, first), line.substr(first + 1, second - first - 1), line.substr(second + 1)});
    }
    return rows;
}

}  // namespace tables
