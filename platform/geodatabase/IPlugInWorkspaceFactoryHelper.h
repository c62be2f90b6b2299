/*
 * Lets the host identify a plug-in data source, recognise its workspaces and open one. The
 * descriptive getters need no workspace. Folders are tested with IsWorkspace or ContainsWorkspace,
 * GetWorkspaceString turns a parent directory into a workspace string, and OpenWorkspace takes
 * such a string to the helper that gives access to the datasets.
 */
#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>
#include <tessaline/platform/geodatabase/DatasetType.h>
#include <tessaline/platform/geodatabase/IPlugInWorkspaceHelper.h>
#include <tessaline/platform/system/IFileNames.h>
#include <tessaline/platform/system/IUID.h>

namespace tesl TESL_API {

// The entry object of a plug-in data source: its names, which folders are its workspaces, and
// the opening of one. A file-name list may be no object.
struct TESL_API IPlugInWorkspaceFactoryHelper : virtual IObject {
    // Kept in the order of the methods below, so a new method needs its entry at the matching
    // place.
    static constexpr Slot kSlots[] = {
        {"DataSourceName", SlotKind::Get},     {"DatasetDescription", SlotKind::Get},
        {"WorkspaceDescription", SlotKind::Get}, {"WorkspaceFactoryTypeID", SlotKind::Get},
        {"WorkspaceType", SlotKind::Get},      {"CanSupportSQL", SlotKind::Get},
        {"IsWorkspace", SlotKind::Method},     {"ContainsWorkspace", SlotKind::Method},
        {"GetWorkspaceString", SlotKind::Method}, {"OpenWorkspace", SlotKind::Method},
    };
    virtual Text DataSourceName() = 0;
    // The code arrives as a plain Long, so an implementation can meet values that DatasetType does
    // not name.
    virtual Text DatasetDescription(const Long& datasetType) = 0;
    virtual Text WorkspaceDescription(const Boolean& plural) = 0;
    virtual Ref<IUID> WorkspaceFactoryTypeID() = 0;
    // Qualified because the method hides the enumeration of the same name inside this struct.
    virtual tesl::WorkspaceType WorkspaceType() = 0;
    virtual Boolean CanSupportSQL() = 0;
    virtual Boolean IsWorkspace(const Text& wksString) = 0;
    // An implementation must test fileNames for no object before reading it, here and in
    // GetWorkspaceString.
    virtual Boolean ContainsWorkspace(const Text& parentDirectory, const Ref<IFileNames>& fileNames) = 0;
    virtual Text GetWorkspaceString(const Text& parentDirectory, const Ref<IFileNames>& fileNames) = 0;
    virtual Ref<IPlugInWorkspaceHelper> OpenWorkspace(const Text& wksString) = 0;
};

}  // namespace tesl
