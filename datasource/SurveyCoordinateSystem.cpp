#include <tessaline/datasource/SurveyCoordinateSystem.h>

#include <exception>

#include <tessaline/core/errors/GenericSurveyErrorQueue.h>
#include <tessaline/core/errors/Guarded.h>
#include <tessaline/core/errors/IErrorLog.h>
#include <tessaline/core/errors/QueueProblem.h>
#include <tessaline/core/errors/Severity.h>
#include <tessaline/core/reference/ConfigurationPaths.h>
#include <tessaline/core/reference/CoordSysLookup.h>
#include <tessaline/core/state/ThreadState.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/geometry/SpatialReferenceFactory.h>
#include <tessaline/platform/system/FilePaths.h>
#include <tessaline/platform/system/Services.h>
#include <tessaline/readers/lookup/DomainLookup.h>

namespace tesl {
namespace {

const Procedure kGetCoordinateSystem{"GetCoordinateSystem", "SurveyUtilities", TopLevel, DisplayErrorDialog};

constexpr const char* kInvalidParameters =
    "Invalid Coordinate System Parameters; Check values of Horizontal Datum, Zone, and Units attributes. For PRO "
    "and TXB830 files, check that the T01,T02, and T03 records are formatted correctly.";

Long LookupId(const Text& Projection, const Text& HorizontalDatum, const Text& HorizontalEpoch, const Text& Units) {
    const Text zone = LookupDomain("PROJECTION", Projection);
    const Text datum = LookupDomain("HORIZONTAL_DATUM", HorizontalDatum);
    const Text units = LookupDomain("UNITS", Units);
    const Text epoch = LookupDomain("HORIZONTAL_EPOCH", HorizontalEpoch);
    return LookupCoordSysId(zone, datum, epoch, units);
}

void LogInvalidParameters() {
    const Ref<GenericSurveyErrorQueue> queue = GenericSurveyErrorQueue::Create();
    QueueProblem(queue, LogEntryFileName(), SeverityError, 0, kInvalidParameters);
    CurrentErrorLog()->PullErrors(queue);
}

}  // namespace

Long GetCoordinateSystemId(const Text& Projection, const Text& HorizontalDatum, const Text& HorizontalEpoch,
                           const Text& Units) {
    try {
        if (const Long id = LookupId(Projection, HorizontalDatum, HorizontalEpoch, Units)) return id;
    } catch (const std::exception&) {
        // Any failure on the way is the survey's invalid coordinate system, below.
    }
    LogInvalidParameters();
    return 0;
}

Ref<ISpatialReference> GetCoordinateSystem(Long CSID) {
    return guarded(kGetCoordinateSystem, Ref<ISpatialReference>{}, [&] {
        if (CSID == 0) return CreateUndefinedSpatialReference();
        const Text folder = GetCoordSysPrjPath();
        if (!folder.empty()) {
            const Text prjFile = JoinPath(folder, FormatLong(CSID) + ".prj");
            // The file stands for the id's system: a text that describes that system reports
            // the id, however PROJ rates the text's names.
            if (CurrentServices().FileExists(prjFile)) return CreateSpatialReferenceFromPrjFileOfCode(prjFile, CSID);
        }
        return CreateSpatialReferenceFromCode(CSID);
    });
}

}  // namespace tesl
