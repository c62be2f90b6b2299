/*
 * Opens a survey folder through the plug-in data source and settles which of its datasets a typed
 * name means. Missing objects are raised as runtime errors, but a name without a dataset comes
 * back as refusal text for the caller to report. ChooseDataset relies on the workspace's own list,
 * and looks at the disk only to word a refusal.
 */
#include <tessaline/host/DataSourceEntry.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include <tessaline/core/files/SurveyFileTypes.h>
#include <tessaline/datasource/WorkspaceGuids.h>
#include <tessaline/host/PrintedValues.h>
#include <tessaline/host/TypedText.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/geodatabase/DatasetType.h>
#include <tessaline/platform/geodatabase/IPlugInDatasetInfo.h>

namespace tesl {

Ref<IPlugInWorkspaceFactoryHelper> CreateWorkspaceFactory() {
    const Ref<IPlugInWorkspaceFactoryHelper> factory =
        query<IPlugInWorkspaceFactoryHelper>(CreateObject(Guid::Parse(guids::CLSID_SvyWorkspaceFactoryHelper)));
    // The query yields null when the created object lacks this interface.
    if (!factory) RaiseRuntimeError(TypeMismatch);
    return factory;
}

Ref<IPlugInWorkspaceHelper> OpenWorkspace(const Text& folder) {
    const Ref<IPlugInWorkspaceHelper> workspace = CreateWorkspaceFactory()->OpenWorkspace(folder);
    if (!workspace) RaiseRuntimeError(ObjectNotSet);
    return workspace;
}

SurveyTypeCode SurveyTypeOf(const Text& datasetName) {
    return IsValidTraverseFile(datasetName) ? TYPE_SURVEY_TRAVERSE : TYPE_SURVEY;
}

bool FileIsThere(const Text& folder, const Text& name) {
    std::error_code error;
    // With the error code overload a failed check answers false instead of throwing. An absolute
    // name replaces the folder when the paths are joined.
    return std::filesystem::exists(std::filesystem::path(folder) / name, error);
}

std::vector<Text> DatasetNamesOf(IPlugInWorkspaceHelper& workspace) {
    const Ref<IArray> datasets = workspace.DatasetNames(DatasetFeatureDataset);
    // A null list counts as an empty one.
    const Long count = datasets ? datasets->Count() : 0;
    std::vector<Text> names;
    names.reserve(static_cast<std::size_t>(count));
    for (Long i = 0; i < count; ++i) {
        names.push_back(query<IPlugInDatasetInfo>(datasets->Element(i))->LocalDatasetName());
    }
    return names;
}

DatasetChoice ChooseDataset(IPlugInWorkspaceHelper& workspace, const Text& folder, const Text& typed) {
    // The list is asked first, so a file that exists but is not listed is still refused, with the
    // second message below.
    if (std::optional<Text> name = NameTypedAs(typed, DatasetNamesOf(workspace))) return {std::move(name), {}};
    if (!FileIsThere(folder, typed)) {
        return {std::nullopt, QuotedText(typed) + " does not exist in " + QuotedText(folder)};
    }
    return {std::nullopt, QuotedText(typed) + " is no dataset of " + QuotedText(folder) +
                              ": the workspace lists its survey files only"};
}

}  // namespace tesl
