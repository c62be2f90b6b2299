#pragma once
#include <optional>
#include <vector>

#include <tessaline/core/model/SurveyTypeCode.h>
#include <tessaline/platform/geodatabase/IPlugInWorkspaceFactoryHelper.h>

namespace tesl {

// The data source's entry object, made by its class identifier as the GIS host makes it.
Ref<IPlugInWorkspaceFactoryHelper> CreateWorkspaceFactory();

// The folder's workspace as the host opens it: a folder the factory does not take for a
// workspace raises (OpenWorkspace's error).
Ref<IPlugInWorkspaceHelper> OpenWorkspace(const Text& folder);

// The kind of survey file a dataset is, by the rule its workspace tells its datasets.
SurveyTypeCode SurveyTypeOf(const Text& datasetName);

// Whether `folder` holds anything named `name`, a file or a folder; a relative name is taken
// from the folder.
bool FileIsThere(const Text& folder, const Text& name);

// The names of the datasets the workspace lists, as the host asks for its feature datasets.
std::vector<Text> DatasetNamesOf(IPlugInWorkspaceHelper& workspace);

// The dataset of the workspace on `folder` that a typed name stands for (NameTypedAs among
// DatasetNamesOf); else, in `refusal`, why there is none: no such file, or a file the
// workspace lists no dataset for. The host acts on no other name.
struct DatasetChoice {
    std::optional<Text> name;
    Text refusal;
};
DatasetChoice ChooseDataset(IPlugInWorkspaceHelper& workspace, const Text& folder, const Text& typed);

}  // namespace tesl
