/*
 * Answers id lookups from one table per thread, created at the first call and kept in the thread
 * state for the next ones.
 */
#include <tessaline/core/reference/CoordSysLookup.h>
#include <tessaline/platform/automation/ComError.h>

#include <tessaline/core/reference/SurveyCoordinateSystemDomain.h>
#include <tessaline/core/state/ThreadState.h>

namespace tesl {

Long LookupCoordSysId(const Text& fips, const Text& HorizontalDatum, const Text& HorizontalEpoch, const Text& Units) {
    try {
        Ref<ISurveyCoordinateSystemDomain>& shared = CurrentThreadState().SharedCoordSysDomain;
        if (!shared) shared = SurveyCoordinateSystemDomain::Create();
        return shared->LookupCoordinateSystemId(fips, HorizontalDatum, HorizontalEpoch, Units);
    } catch (const ComError&) {
        return 0;
    }
}

}  // namespace tesl
