#include <tessaline/datasource/InterfaceGuids.h>
#include <tessaline/datasource/SvyWorkspaceFactoryHelper.h>
#include <tessaline/datasource/_SvyDatasetHelper.h>
#include <tessaline/datasource/_SvyWorkspaceHelper.h>
#include <tessaline/platform/automation/DispatchAdaptors.h>

namespace tesl {
namespace {

// The helpers' own interfaces; the plug-in interfaces they implement stay early-bound.
const DispatchRegistration registrations[] = {
    DispatchRegistration{MakeEmptyDispatch<SvyWorkspaceFactoryHelper>("_SvyWorkspaceFactoryHelper",
                                                                      guids::IID__SvyWorkspaceFactoryHelper)},
    DispatchRegistration{MakeDispatch<_SvyWorkspaceHelper, &_SvyWorkspaceHelper::put_WorkspacePath>(
        "_SvyWorkspaceHelper", guids::IID__SvyWorkspaceHelper)},
    DispatchRegistration{
        MakeDispatch<_SvyDatasetHelper, &_SvyDatasetHelper::put_SurveyType, &_SvyDatasetHelper::put_DatasetName,
                     &_SvyDatasetHelper::put_WorkspacePath>("_SvyDatasetHelper", guids::IID__SvyDatasetHelper)},
};

}  // namespace
}  // namespace tesl
