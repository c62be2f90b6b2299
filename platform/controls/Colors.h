#pragma once
#include <cstdint>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// A colour as the controls keep it: red in the low byte, then green and blue; a system
// colour has the high bit set and names its entry in the low byte.
constexpr Long RgbColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<Long>(red) | static_cast<Long>(green) << 8 | static_cast<Long>(blue) << 16;
}

// The system's window-background colour.
inline constexpr Long vbWindowBackground = static_cast<Long>(0x80000005u);

}  // namespace tesl
