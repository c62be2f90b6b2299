#pragma once
#include <string_view>

namespace tesl::guids {

// Identifiers of the catalog's view tab and navigator: fixed once, never changed between
// releases.
inline constexpr std::string_view CLSID_SvyViewSourceTab = "{C021E44A-301C-4E50-8CC8-C8C155B7A7E0}";
inline constexpr std::string_view CLSID_ArcCatalogNavigator = "{78DC22F0-5EBA-4095-A09B-4C4DEC020EC2}";

// Their own dispatch interfaces, through which other programs call them by name.
inline constexpr std::string_view IID__SvyViewSourceTab = "{7C134739-DF59-4E39-B16A-2C29F098D3ED}";
inline constexpr std::string_view IID__ArcCatalogNavigator = "{F045EE1C-0A76-4BE6-90BF-85E6AA62497B}";

// The programmatic identifier that chooses the view tab in a catalog application.
inline constexpr std::string_view ProgID_SvyViewSourceTab = "Tesl.SvyViewSourceTab";

// The catalog interface of the objects the view tab applies to: survey files and the
// feature classes inside them.
inline constexpr std::string_view IID_ViewSourceTarget = "{07D8C093-A491-4C72-9E9B-728D61999B9D}";

}  // namespace tesl::guids
