#pragma once
#include <tessaline/readers/qj/QJRecordContext.h>

namespace tesl {

// #B00 names the survey's baseline file; any other #B record is a baseline point,
// "easting, northing, station [alternate name]" separated by commas or by blanks. A point
// that cannot be read, or with a value beyond any survey's, is reported and left out.
void DispatchBaselineRecord(const QJRecordContext& context, const Text& code, const Text& text);

}  // namespace tesl
