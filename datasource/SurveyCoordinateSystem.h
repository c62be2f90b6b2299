#pragma once
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Types.h>
#include <tessaline/platform/geometry/ISpatialReference.h>

namespace tesl {

// The coordinate-system id of a survey's or traverse's four values, translated through the
// value domains; 0 when none matches. Then, or on any failure on the way, the error log gets
// the entry "Invalid Coordinate System Parameters; ..." followed by the four values as given
// (`As read: Horizontal Datum "...", Zone "...", Units "...", Horizontal Epoch "..."`), without
// a line, under LogEntryFileName(). An epoch that is not blank but not in its domain is looked up as the
// empty epoch; when that gives an id, the log gets the warning `Horizontal epoch "<as
// written>" is not in the epoch table; <authority>:<code> <name> was used`. Never raises,
// except from the filing of those entries itself.
Long GetCoordinateSystemId(const Text& Projection, const Text& HorizontalDatum, const Text& HorizontalEpoch,
                           const Text& Units);

// A new spatial reference for the id: undefined for 0; else from "<id>.prj" in the
// projection-file folder when that file exists (reporting the id when the file describes its
// system), else by the id as a numeric code. An empty
// folder setting goes straight to the code. Under the common handler (top level, error
// dialog): a failure is reported and answers no object.
Ref<ISpatialReference> GetCoordinateSystem(Long CSID);

}  // namespace tesl
