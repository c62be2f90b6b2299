#include <tessaline/core/files/ReadAllText.h>

#include <iterator>

#include <tessaline/core/files/OpenForReading.h>

namespace tesl {

Text ReadAllText(const Text& path) {
    std::ifstream file = OpenForReading(path);
    return Text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace tesl
