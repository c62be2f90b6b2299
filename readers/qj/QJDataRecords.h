#pragma once
#include <span>

#include <tessaline/readers/qj/QJRecordContext.h>

namespace tesl {

// A data block: one surveyed point per line, "id, northing, easting, elevation [, code ...]"
// separated by commas or by blanks, given to the open feature. A line that cannot be a point
// costs that line alone. The line numbers are those of the block's lines, in order; while a
// line is read the reader's current line is its number, so every message about it carries
// that number. A line that is data only because tabs stand before a record code ("#" and a
// letter) gives no point: it is reported, naming the code, and the block reads on.
void DispatchDataRecord(const QJRecordContext& context, const Text& block, std::span<const Long> lineNumbers);

}  // namespace tesl
