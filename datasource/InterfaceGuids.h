/*
 * Holds the interface identifiers as text in braces, each a constant view of a literal that costs
 * no allocation and is one object across all files that include it. The first three go to the
 * dispatch registrations together with the interface's name, so the name and the identifier must
 * stay paired.
 */
#pragma once
#include <string_view>

namespace tesl::guids {

// Identifiers of the data-source classes' own dispatch interfaces, through which other
// programs call them by name: fixed once, never changed between releases.

inline constexpr std::string_view IID__SvyWorkspaceFactoryHelper = "{E61563F9-4A4F-40F8-B4DD-0E71B05D2F3A}";
inline constexpr std::string_view IID__SvyWorkspaceHelper = "{C63A0DF7-FE81-4898-9D86-7F886E4A092B}";
// Names the interface only; the dataset helper's class has its own identifier,
// CLSID_SvyDatasetHelper, and the two are not interchangeable.
inline constexpr std::string_view IID__SvyDatasetHelper = "{A556AE92-0336-49A6-9482-1F836B702779}";

// From here the cursor helpers follow the order of the FeatureClass enumeration, which makes a
// missing one easy to spot.
inline constexpr std::string_view IID__SvyCrossSectionCursorHelper = "{BD5F4D02-44D0-4055-854B-D787A48A2BAE}";
inline constexpr std::string_view IID__SvyCrossSectionPointCursorHelper = "{8FC4C436-1A99-4204-B64D-B7085AEF9082}";
inline constexpr std::string_view IID__SvyProfileCursorHelper = "{137E6F6C-E97D-47A0-91C0-1FCA1CCB6DB2}";
inline constexpr std::string_view IID__SvyProfilePointCursorHelper = "{BFE3A831-DBB8-4BD7-976C-F0DC34C10256}";
inline constexpr std::string_view IID__SvyAreaCursorHelper = "{F5C59061-6772-4085-9A1A-5C854BC49208}";
inline constexpr std::string_view IID__SvyAreaPointCursorHelper = "{F465D544-71FE-4263-A612-8D0BADDCF33D}";
inline constexpr std::string_view IID__SvyMiscShotPointCursorHelper = "{0D15C0C8-3DEE-457F-A90B-6D6B3A64CBC6}";
inline constexpr std::string_view IID__SvyBenchmarkCursorHelper = "{B9B4C211-6875-424E-8C8A-9EF69CFD4A96}";
inline constexpr std::string_view IID__SvyGageCursorHelper = "{2DA7F0FF-3D9E-4823-A719-E438642B98EB}";
// The last two, for traverses, begin with Trv instead of Svy.
inline constexpr std::string_view IID__TrvLineCursorHelper = "{7B08F2DF-EF07-40FB-B38E-671588AF6B7C}";
inline constexpr std::string_view IID__TrvPointCursorHelper = "{B19CB197-4DF9-41EB-8362-8D2307FDA5A9}";

}  // namespace tesl::guids
