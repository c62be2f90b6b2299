#pragma once
#include <cstddef>
#include <initializer_list>
#include <utility>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// A line of blanks with each text placed from its column (counting from 1).
inline Text Placed(std::initializer_list<std::pair<std::size_t, Text>> fields) {
    Text line;
    for (const auto& [column, text] : fields) {
        if (line.size() < column - 1 + text.size()) line.resize(column - 1 + text.size(), ' ');
        line.replace(column - 1, text.size(), text);
    }
    return line;
}

}  // namespace tesl
