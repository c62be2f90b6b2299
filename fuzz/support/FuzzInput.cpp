#include "fuzz/support/FuzzInput.h"

#include <algorithm>

namespace tesl::fuzz {

std::vector<Text> SplitFiles(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<Text> files;
    std::size_t start = 0;
    for (;;) {
        const std::size_t separator = input.find(kFileSeparator, start);
        if (separator == std::string_view::npos) break;
        files.emplace_back(input.substr(start, separator - start));
        start = separator + kFileSeparator.size();
    }
    files.emplace_back(input.substr(start));
    return files;
}

Long LineCountOf(std::string_view bytes) {
    return static_cast<Long>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
}

}  // namespace tesl::fuzz
