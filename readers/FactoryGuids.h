#pragma once
#include <string_view>

namespace tesl::guids {

// Identifiers of the survey factory: fixed once, never changed between releases.
inline constexpr std::string_view IID_ISurveyFactory = "{FDA5EC9C-BA91-4A34-A417-C3CA99757777}";
inline constexpr std::string_view CLSID_SurveyFactory = "{CA067A1E-2773-4B6A-B949-90329A492E6B}";

}  // namespace tesl::guids
