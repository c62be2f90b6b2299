#pragma once
#include <string_view>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// Whether a value a reader takes as a coordinate, an elevation, a station, an offset or a
// vertical adjustment is beyond any survey's: state-plane and UTM coordinates, elevations and
// stations, in feet or metres, stay far below a magnitude of 1e10. Such a value is a slip that
// nothing can be computed with (a squared distance overflows, an extent spans it), so every
// reader treats it as a value that did not read.
bool IsOutOfRange(Double value);

// "Out of Range <name> Value <value as written> in <where>", where names the line or record.
Text OutOfRangeMessage(std::string_view name, std::string_view value, std::string_view where);

}  // namespace tesl
