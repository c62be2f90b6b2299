#pragma once
#include <string_view>

namespace tesl::guids {

// Identifiers of the offset calculator: fixed once, never changed between releases.
inline constexpr std::string_view IID_IOffsetCalculator = "{0489859B-01E0-4BF6-81DE-E1919AF4232E}";
inline constexpr std::string_view CLSID_OffsetCalculator = "{514C5A47-2D7F-4BEB-97AA-382F99A74F48}";

}  // namespace tesl::guids
