#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// A globally unique identifier, written "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
struct TESL_API Guid {
    std::array<std::uint8_t, 16> bytes{};

    // Parses the braced or bare form, either case; raises run-time error 5 on anything else.
    static Guid Parse(std::string_view text);
    // The braced upper-case form.
    Text ToString() const;

    friend bool operator==(const Guid&, const Guid&) = default;
};

}  // namespace tesl
