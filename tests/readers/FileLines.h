#pragma once
#include <fstream>
#include <sstream>
#include <vector>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// The lines of a file of CR LF lines, each without its line end, for tests that edit a fixture
// or an example line by line.
inline std::vector<Text> FileLines(const Text& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const Text text = bytes.str();
    std::vector<Text> lines;
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != Text::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

}  // namespace tesl
