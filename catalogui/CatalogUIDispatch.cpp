#include <tessaline/catalogui/ArcCatalogNavigator.h>
#include <tessaline/catalogui/CatalogUIGuids.h>
#include <tessaline/catalogui/SvyViewSourceTab.h>
#include <tessaline/platform/automation/DispatchAdaptors.h>

namespace tesl {
namespace {

// The view tab and the navigator are called by name through their own members; the
// catalog's interfaces they implement stay early-bound.
const DispatchRegistration registrations[] = {
    DispatchRegistration{
        MakeDispatch<SvyViewSourceTab, &SvyViewSourceTab::m_InEditingMode, &SvyViewSourceTab::put_m_InEditingMode,
                     &SvyViewSourceTab::GetRichTextBox, &SvyViewSourceTab::RefreshViewSourceTab,
                     &SvyViewSourceTab::SaveEdits, &SvyViewSourceTab::PromptToSaveEdits,
                     &SvyViewSourceTab::RefreshSurvey>("_SvyViewSourceTab", guids::IID__SvyViewSourceTab)},
    DispatchRegistration{
        MakeDispatch<ArcCatalogNavigator, &ArcCatalogNavigator::JumpToError, &ArcCatalogNavigator::GetGxApplication,
                     &ArcCatalogNavigator::LaunchCatalog, &ArcCatalogNavigator::SelectSurveyFile,
                     &ArcCatalogNavigator::SwitchToTextView>("_ArcCatalogNavigator", guids::IID__ArcCatalogNavigator)},
};

}  // namespace
}  // namespace tesl
