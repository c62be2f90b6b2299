#include <tessaline/datasource/SurveyCoordinateSystem.h>

#include <exception>

#include <tessaline/core/errors/FileLogEntry.h>
#include <tessaline/core/errors/Guarded.h>
#include <tessaline/core/errors/Quoted.h>
#include <tessaline/core/errors/Severity.h>
#include <tessaline/core/reference/ConfigurationPaths.h>
#include <tessaline/core/reference/CoordSysLookup.h>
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

// The fixed entry followed by the words as the survey gave them, so that the user sees which
// one matched nothing: `... formatted correctly. As read: Horizontal Datum "NAD83", Zone
// "1702", Units "YARDS", Horizontal Epoch ""`.
Text InvalidParametersText(const Text& Projection, const Text& HorizontalDatum, const Text& HorizontalEpoch,
                           const Text& Units) {
    return Text(kInvalidParameters) + " As read: Horizontal Datum \"" + QuoteField(HorizontalDatum) + "\", Zone \"" +
           QuoteField(Projection) + "\", Units \"" + QuoteField(Units) + "\", Horizontal Epoch \"" +
           QuoteField(HorizontalEpoch) + "\"";
}

// The four words looked up; `unknownEpoch` tells an epoch written but not in its domain.
Long LookupId(const Text& Projection, const Text& HorizontalDatum, const Text& HorizontalEpoch, const Text& Units,
              bool& unknownEpoch) {
    const Text zone = LookupDomain("PROJECTION", Projection);
    const Text datum = LookupDomain("HORIZONTAL_DATUM", HorizontalDatum);
    const Text units = LookupDomain("UNITS", Units);
    const Text epoch = LookupDomain("HORIZONTAL_EPOCH", HorizontalEpoch);
    unknownEpoch = epoch.empty() && !TrimBlanks(HorizontalEpoch).empty();
    return LookupCoordSysId(zone, datum, epoch, units);
}

// "EPSG:3452 NAD83 / Louisiana South (ftUS)": the system as PROJ names it; the bare id when the
// platform cannot make it.
Text SystemText(Long id) {
    try {
        const Ref<ISpatialReference> system = CreateSpatialReferenceFromCode(id);
        return system->AuthorityName() + ":" + FormatLong(system->FactoryCode()) + " " + system->Name();
    } catch (const std::exception&) {
        return "coordinate system " + FormatLong(id);
    }
}

}  // namespace

Long GetCoordinateSystemId(const Text& Projection, const Text& HorizontalDatum, const Text& HorizontalEpoch,
                           const Text& Units) {
    Long id = 0;
    bool unknownEpoch = false;
    try {
        id = LookupId(Projection, HorizontalDatum, HorizontalEpoch, Units, unknownEpoch);
    } catch (const std::exception&) {
        // Any failure on the way is the survey's invalid coordinate system, below.
    }
    if (id == 0) {
        FileLogEntry(SeverityError, InvalidParametersText(Projection, HorizontalDatum, HorizontalEpoch, Units));
        return 0;
    }
    // The empty epoch placed the survey on the datum's original adjustment; the crew may have
    // meant another, so the log says which epoch was not understood and what was used.
    if (unknownEpoch) {
        FileLogEntry(SeverityWarning, "Horizontal epoch \"" + HorizontalEpoch + "\" is not in the epoch table; " +
                                        SystemText(id) + " was used");
    }
    return id;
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
