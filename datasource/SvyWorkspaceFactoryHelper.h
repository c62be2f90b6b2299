#pragma once
#include <tessaline/platform/geodatabase/IPlugInWorkspaceFactoryHelper.h>

namespace tesl {

// The data source's entry object: its names, which folders are workspaces (a folder holding
// at least one survey file, told by names alone), and the opening of a workspace. Creating
// one reloads the thread's shared coordinate-system and value-domain tables.
class SvyWorkspaceFactoryHelper final : public IPlugInWorkspaceFactoryHelper {
public:
    // Reloads the tables; a table that fails to load is reported in the error dialog.
    static Ref<SvyWorkspaceFactoryHelper> Create();

    Text DataSourceName() override { return "PELUX Survey File"; }
    // Feature classes and feature datasets; any other type is reported and answers "".
    Text DatasetDescription(const Long& datasetType) override;
    Text WorkspaceDescription(const Boolean&) override { return "PELUX Survey File Workspace"; }
    Ref<IUID> WorkspaceFactoryTypeID() override;
    tesl::WorkspaceType WorkspaceType() override { return FileSystemWorkspace; }
    Boolean CanSupportSQL() override { return false; }
    // Whether a regular file directly in the folder is a survey file.
    Boolean IsWorkspace(const Text& wksString) override;
    // Whether a name from the list's cursor on is a survey file; without a list, IsWorkspace.
    Boolean ContainsWorkspace(const Text& parentDirectory, const Ref<IFileNames>& fileNames) override;
    // The folder when it holds a survey file, else "". Takes the survey files and their
    // metadata files out of the list, so the host shows neither as a plain file.
    Text GetWorkspaceString(const Text& parentDirectory, const Ref<IFileNames>& fileNames) override;
    // A workspace helper for the folder; raises -200010 "Workspace string invalid: <path>"
    // when there is no such folder.
    Ref<IPlugInWorkspaceHelper> OpenWorkspace(const Text& wksString) override;
};

}  // namespace tesl
