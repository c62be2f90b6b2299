/*
 * Answers a plug-in host's questions about which folders hold survey files and hands out the
 * object that serves such a folder. Creating it refreshes tables shared by the whole thread; the
 * object itself keeps no data, so its folder tests work from the disk or the file list passed in.
 * Both list-reading members fall back on IsWorkspace when no list is given, and otherwise may move
 * the caller's cursor. Guarded members report a failure and return an empty or false answer, while
 * OpenWorkspace lets its error reach the host.
 */
#include <tessaline/datasource/SvyWorkspaceFactoryHelper.h>

#include <optional>
#include <vector>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/Guarded.h>
#include <tessaline/core/files/SurveyFileTypes.h>
#include <tessaline/core/reference/ConfigurationPaths.h>
#include <tessaline/core/reference/SurveyCoordinateSystemDomain.h>
#include <tessaline/core/reference/SurveyValueDomain.h>
#include <tessaline/core/state/ThreadState.h>
#include <tessaline/datasource/SvyWorkspaceHelper.h>
#include <tessaline/datasource/WorkspaceGuids.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/automation/Guid.h>
#include <tessaline/platform/system/FilePaths.h>
#include <tessaline/platform/system/Services.h>
#include <tessaline/platform/system/UID.h>

namespace tesl {
namespace {

const ClassRegistration factoryRegistration({
    "Tesl.SvyWorkspaceFactoryHelper",
    Guid::Parse(guids::CLSID_SvyWorkspaceFactoryHelper),
    true,
    [] { return Ref<IObject>(SvyWorkspaceFactoryHelper::Create()); },
});

Procedure Proc(const char* name) { return {name, "SvyWorkspaceFactoryHelper", TopLevel, DisplayErrorDialog}; }

// The coordinate-system table first: when it fails, the value domains are not reloaded.
void ReloadSharedTables() {
    ThreadState& state = CurrentThreadState();
    // The path is looked up only while the thread has none recorded.
    if (state.CoordSysFilePath.empty()) GetCoordSysFilePath();
    state.SharedCoordSysDomain = SurveyCoordinateSystemDomain::Create();
    state.SharedValueDomain = SurveyValueDomain::Create();
}

// The metadata file of a survey file in the same list: "X.xml" beside a survey file X.
// Other formats' metadata files stay visible to their own data sources.
bool IsSurveyMetadataName(const Text& folder, const Text& name) {
    // The extension is tested first, so cutting four characters removes exactly ".xml" and the
    // length cannot underflow.
    if (!IsPlainFileName(name) || !HasExtension(name, ".xml")) return false;
    return IsValidSurveyFile(name.substr(0, name.size() - 4)) && IsValidSurveyMetadataFile(JoinPath(folder, name));
}

}  // namespace

Ref<SvyWorkspaceFactoryHelper> SvyWorkspaceFactoryHelper::Create() {
    // A failed load is reported and the object is still returned. If the first table fails, both
    // keep their earlier values; if only the second fails, the first is already new.
    guarded(Proc("Class_Initialize"), ReloadSharedTables);
    return MakeRef<SvyWorkspaceFactoryHelper>();
}

Text SvyWorkspaceFactoryHelper::DatasetDescription(const Long& datasetType) {
    return guarded(Proc("IPlugInWorkspaceFactoryHelper_DatasetDescription"), Text{}, [&]() -> Text {
        switch (datasetType) {
            case DatasetFeatureClass: return "PELUX Survey Feature Class";
            case DatasetFeatureDataset: return "PELUX Survey Feature Dataset";
            default:
                throw ComError(kErrOperationFailed, "Tesl.SvyWorkspaceFactoryHelper.DatasetDescription",
                               "Unexpected Dataset Type");
        }
    });
}

Ref<IUID> SvyWorkspaceFactoryHelper::WorkspaceFactoryTypeID() {
    Ref<UID> id = UID::Create();
    id->put_Value(Text(guids::WorkspaceFactoryTypeID));
    return id;
}

Boolean SvyWorkspaceFactoryHelper::IsWorkspace(const Text& wksString) {
    return guarded(Proc("IPlugInWorkspaceFactoryHelper_IsWorkspace"), false, [&] {
        const std::optional<std::vector<Text>> names = CurrentServices().FileNamesIn(wksString);
        // A folder that cannot be listed is simply not a workspace; this raises no error.
        if (!names) return false;
        for (const Text& name : *names) {
            if (IsValidSurveyFile(name)) return true;
        }
        return false;
    });
}

Boolean SvyWorkspaceFactoryHelper::ContainsWorkspace(const Text& parentDirectory, const Ref<IFileNames>& fileNames) {
    return guarded(Proc("IPlugInWorkspaceFactoryHelper_ContainsWorkspace"), false, [&] {
        if (!fileNames) return IsWorkspace(parentDirectory);
        if (!CurrentServices().FolderExists(parentDirectory)) return false;
        // From wherever the host left the list's cursor.
        for (Text name = fileNames->Next(); !name.empty(); name = fileNames->Next()) {
            // IsDirectory speaks of the name Next just returned, so a subfolder named like a
            // survey file does not count. A hit ends the loop without rewinding the list.
            if (!fileNames->IsDirectory() && IsValidSurveyFile(name)) return true;
        }
        return false;
    });
}

Text SvyWorkspaceFactoryHelper::GetWorkspaceString(const Text& parentDirectory, const Ref<IFileNames>& fileNames) {
    return guarded(Proc("IPlugInWorkspaceFactoryHelper_GetWorkspaceString"), Text{}, [&]() -> Text {
        if (!fileNames) return IsWorkspace(parentDirectory) ? parentDirectory : Text{};
        if (!CurrentServices().FolderExists(parentDirectory)) return {};
        bool surveySeen = false;
        // The whole list must be cleaned, so it is rewound and read past the first survey file.
        // From a survey file X, its metadata X.xml and an unrelated notes.txt, only notes.txt
        // remains.
        fileNames->Reset();
        for (Text name = fileNames->Next(); !name.empty(); name = fileNames->Next()) {
            if (fileNames->IsDirectory()) continue;
            if (IsValidSurveyFile(name)) {
                fileNames->Remove();
                surveySeen = true;
            } else if (IsSurveyMetadataName(parentDirectory, name)) {
                // Metadata alone does not make the folder a workspace, so surveySeen is left
                // unchanged.
                fileNames->Remove();
            }
        }
        return surveySeen ? parentDirectory : Text{};
    });
}

Ref<IPlugInWorkspaceHelper> SvyWorkspaceFactoryHelper::OpenWorkspace(const Text& wksString) {
    if (!CurrentServices().FolderExists(wksString)) {
        throw ComError(kErrOperationFailed, "OpenWorkspace", "Workspace string invalid: " + wksString);
    }
    Ref<SvyWorkspaceHelper> workspace = SvyWorkspaceHelper::Create();
    // The helper looks up its files from this folder, so it is set before the host receives the
    // object.
    workspace->put_WorkspacePath(wksString);
    return workspace;
}

}  // namespace tesl
