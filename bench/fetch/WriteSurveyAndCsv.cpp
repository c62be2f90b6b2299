// Writes the comparison's input: a synthetic QJ survey of the given number of points and,
// beside it, the same points as a CSV of id,x,y,z,code, taken from the survey's data lines
// (x the easting, y the northing). The shape is the benchmark's own survey ("bench", the
// default: with its baseline and CODES.DAT) or one written as river crews write theirs
// ("crew": with its baseline, its codes left to the value-domain table).
//   tessaline_write_survey FOLDER POINTS [bench|crew]
// Prints the survey's path, then the CSV's.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

#include "bench/SyntheticSurvey.h"

namespace tesl {
namespace {

// The values of a data line, split on commas, else on runs of blanks.
std::vector<std::string_view> Values(std::string_view line) {
    std::vector<std::string_view> values;
    const char separator = line.find(',') != std::string_view::npos ? ',' : ' ';
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t end = line.find(separator, start);
        if (end == std::string_view::npos) end = line.size();
        if (separator == ',' || end > start) values.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return values;
}

bool WriteCsv(const Text& surveyPath, const Text& csvPath) {
    std::ifstream survey(surveyPath, std::ios::binary);
    std::ofstream csv(csvPath, std::ios::binary);
    csv << "id,x,y,z,code\n";
    Text line;
    while (std::getline(survey, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        const std::vector<std::string_view> v = Values(line);
        if (v.size() < 5) continue;
        csv << v[0] << ',' << v[2] << ',' << v[1] << ',' << v[3] << ',' << v[4] << '\n';
    }
    return static_cast<bool>(csv.flush());
}

}  // namespace
}  // namespace tesl

int main(int argc, char** argv) {
    using namespace tesl;
    Long points = 0;
    const std::string_view size = argc >= 3 ? argv[2] : "";
    const std::string_view shape = argc == 4 ? argv[3] : "bench";
    if (argc < 3 || argc > 4 || std::from_chars(size.data(), size.data() + size.size(), points).ec != std::errc{} ||
        points < 1000 || points % 1000 != 0 || (shape != "bench" && shape != "crew")) {
        std::cerr << "usage: tessaline_write_survey FOLDER POINTS [bench|crew] (POINTS a multiple of 1000)\n";
        return 2;
    }
    const SyntheticSurvey survey = (shape == "crew" ? WriteCrewQJ : WriteSyntheticQJ)(argv[1], points);
    const Text csvPath = survey.path.substr(0, survey.path.size() - 3) + ".csv";
    if (!WriteCsv(survey.path, csvPath)) {
        std::cerr << "cannot write " << csvPath << "\n";
        return 1;
    }
    std::cout << survey.path << "\n" << csvPath << "\n";
    return 0;
}
