#pragma once
#include <compare>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// An automation date: days since 30 December 1899, the fraction the time of day.
// Dates compare exactly, by their serial number.
struct TESL_API Date {
    Double serial = 0.0;

    constexpr Date() = default;
    constexpr explicit Date(Double value) : serial(value) {}

    friend constexpr bool operator==(Date, Date) = default;
    friend constexpr auto operator<=>(Date a, Date b) { return a.serial <=> b.serial; }
};

}  // namespace tesl
