#pragma once
#include <string_view>

namespace tesl::guids {

// Identifiers of the workspace classes: fixed once, never changed between releases.
inline constexpr std::string_view CLSID_SvyWorkspaceFactoryHelper = "{B0E2257A-048E-4CDC-AA17-85D9B607E33F}";
inline constexpr std::string_view CLSID_SvyWorkspaceHelper = "{61022882-A019-4FBC-9FCA-111A70391C7E}";
// The data source's workspace-factory type, as the host files its workspaces.
inline constexpr std::string_view WorkspaceFactoryTypeID = "{555464CE-1A2A-452D-A97F-EADAA15FC796}";

}  // namespace tesl::guids
