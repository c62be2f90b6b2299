#pragma once
#include <string_view>

namespace tesl::guids {

// Identifiers of the dataset helper: fixed once, never changed between releases.
inline constexpr std::string_view CLSID_SvyDatasetHelper = "{51256002-4602-4DA6-B147-DC2C862231EC}";

}  // namespace tesl::guids
