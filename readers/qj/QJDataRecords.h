#pragma once
#include <tessaline/readers/qj/QJRecordContext.h>

namespace tesl {

// A data block: one surveyed point per line, "id, northing, easting, elevation [, code ...]"
// separated by commas or by blanks, given to the open feature. A line with too few values or
// a non-numeric coordinate ends the handling of its block; every message carries the block's
// line number.
void DispatchDataRecord(const QJRecordContext& context, const Text& block);

}  // namespace tesl
