#include <tessaline/host/DataSourceEntry.h>

#include <tessaline/core/files/SurveyFileTypes.h>
#include <tessaline/datasource/WorkspaceGuids.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {

Ref<IPlugInWorkspaceFactoryHelper> CreateWorkspaceFactory() {
    const Ref<IPlugInWorkspaceFactoryHelper> factory =
        query<IPlugInWorkspaceFactoryHelper>(CreateObject(Guid::Parse(guids::CLSID_SvyWorkspaceFactoryHelper)));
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

}  // namespace tesl
