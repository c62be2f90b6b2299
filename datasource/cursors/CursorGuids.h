/*
 * Gives each of the eight cursor helper classes its class identifier, as text in the braced form.
 * The constants are inline, so including this header in several sources still yields one
 * definition of each.
 */
#pragma once
#include <string_view>

namespace tesl::guids {

// Class identifiers of the cursor helpers: fixed once, never changed between releases.

inline constexpr std::string_view CLSID_SvyCrossSectionCursorHelper = "{3F421A80-21D3-4C3A-B5B2-48FE9307DCB9}";
// An identifier must stay unique in this list: with a string pasted twice, two classes would share
// one identity.
inline constexpr std::string_view CLSID_SvyCrossSectionPointCursorHelper = "{ABC9A238-CA06-4F66-8E59-AABF08436359}";
inline constexpr std::string_view CLSID_SvyProfileCursorHelper = "{50885A53-5424-45C1-A445-B666A05234DC}";
inline constexpr std::string_view CLSID_SvyProfilePointCursorHelper = "{AB4A3DA0-BB93-4434-B0E9-C3DD3D56C445}";
inline constexpr std::string_view CLSID_SvyAreaCursorHelper = "{C587D718-6957-4740-9A3A-687B96B1014A}";
inline constexpr std::string_view CLSID_SvyAreaPointCursorHelper = "{8057FCBE-3854-4C0D-B0A1-2F2E82E4A43C}";
inline constexpr std::string_view CLSID_TrvLineCursorHelper = "{7146EA4F-95CE-442C-896A-5629D1E623C0}";
inline constexpr std::string_view CLSID_TrvPointCursorHelper = "{FBA37BFF-7E3D-46CE-A443-A7A3CA05955E}";

}  // namespace tesl::guids
