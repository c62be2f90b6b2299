#pragma once
#include <string_view>

namespace tesl::guids {

// Identifiers of the creatable calculators: fixed once, never changed between releases.
// For each class: its public interface (IID_) and the class itself (CLSID_).

inline constexpr std::string_view IID_IStationCalculator = "{91A92D0E-36FD-4AE8-836D-3059E4BB34D2}";
inline constexpr std::string_view CLSID_StationCalculator = "{3376F71B-D8D2-4470-9B0B-7450281A97EB}";
inline constexpr std::string_view IID_IKochanekSpline = "{DB4429F5-C9C4-48C6-8C93-4AAA7DF197FE}";
inline constexpr std::string_view CLSID_KochanekSpline = "{AF290306-FAC1-4251-BF8D-DACC7864A58E}";
inline constexpr std::string_view IID_ICardinalSpline = "{EE7F88AC-1E50-4A25-BE5B-24A1BDB84489}";
inline constexpr std::string_view CLSID_CardinalSpline = "{D19ED7C4-4E39-47BA-8B96-F6344A1616C5}";

}  // namespace tesl::guids
