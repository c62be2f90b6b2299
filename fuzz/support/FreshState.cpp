/*
 * Gives each input a reset thread state while the two reference tables stay loaded for the whole
 * process. Tables creates them on first use, and StartFreshState places the same objects into
 * every state it has just reset.
 */
#include "fuzz/support/FreshState.h"

#include <tessaline/core/reference/SurveyCoordinateSystemDomain.h>
#include <tessaline/core/reference/SurveyValueDomain.h>
#include <tessaline/core/state/ThreadState.h>

namespace tesl::fuzz {
namespace {

// The folder of the example tables, given by the build.
constexpr const char* kTables = TESSALINE_FUZZ_TABLES;

struct SharedTables {
    Ref<ISurveyValueDomain> values;
    Ref<ISurveyCoordinateSystemDomain> coordinateSystems;
};

void SetTablePaths() {
    ThreadState& state = CurrentThreadState();
    state.DomainFilePath = Text(kTables) + "/DOMAINS.csv";
    state.CoordSysFilePath = Text(kTables) + "/COORDSYS.csv";
    state.CoordSysPrjPath = Text(kTables) + "/coordsys";
}

const SharedTables& Tables() {
    // A function-local static is initialized once, so the reset inside it happens on the first
    // call only.
    static const SharedTables tables = [] {
        ResetThreadState();
        SetTablePaths();
        return SharedTables{SurveyValueDomain::Create(), SurveyCoordinateSystemDomain::Create()};
    }();
    return tables;
}

}  // namespace

void StartFreshState() {
    // Taken before anything is set up, because the first call resets the thread state itself and
    // would wipe earlier assignments.
    const SharedTables& tables = Tables();
    ResetThreadState();
    SetTablePaths();
    ThreadState& state = CurrentThreadState();
    state.SharedValueDomain = tables.values;
    state.SharedCoordSysDomain = tables.coordinateSystems;
}

}  // namespace tesl::fuzz
