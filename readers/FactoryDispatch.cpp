/*
 * Registers the methods of ISurveyFactory for dispatch under the interface's name and identifier
 * while static objects are initialized.
 */
#include <tessaline/platform/automation/DispatchAdaptors.h>
#include <tessaline/readers/FactoryGuids.h>
#include <tessaline/readers/ISurveyFactory.h>

namespace tesl {
namespace {

// The methods stand in the same order as the entries of ISurveyFactory::kSlots.
const DispatchRegistration registration{
    MakeDispatch<ISurveyFactory, &ISurveyFactory::OpenQJSurveyFile, &ISurveyFactory::OpenTXB830SurveyFile,
                 &ISurveyFactory::OpenProSurveyFile, &ISurveyFactory::OpenTraverseFile,
                 &ISurveyFactory::OpenBaselineFile, &ISurveyFactory::OpenSurveyFile>("ISurveyFactory",
                                                                                     guids::IID_ISurveyFactory)};

}  // namespace
}  // namespace tesl
