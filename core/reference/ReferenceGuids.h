#pragma once
#include <string_view>

namespace tesl::guids {

// Identifiers of the reference tables: fixed once, never changed between releases.
inline constexpr std::string_view IID_ISurveyValueDomain = "{048D708E-E686-4B38-9F14-BB89B5A2FC32}";
inline constexpr std::string_view CLSID_SurveyValueDomain = "{C3D0AAC3-CD79-4298-97E3-95D770AF5417}";
inline constexpr std::string_view IID_ISurveyCoordinateSystemDomain = "{A5A84576-54D0-47EC-AA31-4DEE5167F7CA}";
inline constexpr std::string_view CLSID_SurveyCoordinateSystemDomain = "{F2CC45F7-311C-442B-B915-A9E898FE0979}";

}  // namespace tesl::guids
