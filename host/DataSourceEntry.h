#pragma once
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

}  // namespace tesl
