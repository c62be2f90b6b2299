#pragma once
#include <tessaline/platform/automation/Types.h>

namespace tesl {

// The CSID of projection zone, horizontal datum, horizontal epoch and units in the thread's
// shared coordinate-system table, which is created (and loaded) on first use. Any failure,
// a table that does not load included, gives 0 without a message and leaves the thread
// without a shared table, so the next call tries again.
Long LookupCoordSysId(const Text& fips, const Text& HorizontalDatum, const Text& HorizontalEpoch, const Text& Units);

}  // namespace tesl
