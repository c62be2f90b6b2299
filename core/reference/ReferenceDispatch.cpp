/*
 * Makes the two reference-table interfaces callable by name. Each entry of the array binds an
 * interface's C++ methods, its name and its identifier into one description. The work is done by
 * constructing the array during static initialization, so no function here has to be called.
 */
#include <tessaline/core/model/IGage.h>
#include <tessaline/core/model/ISurveyPoint.h>
#include <tessaline/core/model/ITraversePoint.h>
#include <tessaline/core/model/IVerticalControl.h>
#include <tessaline/core/reference/ISurveyCoordinateSystemDomain.h>
#include <tessaline/core/reference/ISurveyValueDomain.h>
#include <tessaline/core/reference/ReferenceGuids.h>
#include <tessaline/platform/automation/DispatchAdaptors.h>

namespace tesl {
namespace {

using Domain = ISurveyCoordinateSystemDomain;

// Nothing here reads the array; its entries work through their constructors. The 0 given to
// WithDefaults is LoadTable's place in the method list, so putting a method before LoadTable means
// changing that number too.
const DispatchRegistration registrations[] = {
    // LoadTable's delimiter may be left out: a comma.
    DispatchRegistration{
        MakeDispatch<ISurveyValueDomain, &ISurveyValueDomain::LoadTable, &ISurveyValueDomain::LookupValue,
                     &ISurveyValueDomain::LookupKeys>("ISurveyValueDomain", guids::IID_ISurveyValueDomain)
            .WithDefaults(0, {Variant(",")})},
    DispatchRegistration{
        MakeDispatch<Domain, &Domain::LoadTable, &Domain::LookupCoordinateSystemId, &Domain::HasBoundingBox,
                     &Domain::LookupMinX, &Domain::LookupMinY, &Domain::LookupMaxX, &Domain::LookupMaxY,
                     &Domain::IsPointInBoundingBox, &Domain::IsGageInBoundingBox,
                     &Domain::IsVerticalControlInBoundingBox, &Domain::IsTraversePointInBoundingBox,
                     &Domain::LookupCoordinateSystemPrj, &Domain::LookupCoordinateSystemPrjFileName,
                     &Domain::GetProjections, &Domain::GetDatums, &Domain::GetUnits, &Domain::GetHorizontalEpochs>(
            "ISurveyCoordinateSystemDomain", guids::IID_ISurveyCoordinateSystemDomain)},
};

}  // namespace
}  // namespace tesl
