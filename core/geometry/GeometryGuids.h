#pragma once
#include <string_view>

namespace tesl::guids {

// Identifiers of the geometry classes: fixed once, never changed between releases.

inline constexpr std::string_view IID_IGeometryValidator = "{7488365A-D441-4F18-A94A-EFE14E94E429}";
inline constexpr std::string_view CLSID_GeometryValidator = "{9BC363AE-C7F6-4081-89F9-73D1EB4B1B8D}";

}  // namespace tesl::guids
