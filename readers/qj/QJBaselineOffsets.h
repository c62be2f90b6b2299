#pragma once
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/readers/qj/QJRecordContext.h>

namespace tesl {

// Gives every cross section of the survey the point where its range line crosses the baseline
// and every point of it its offset from that crossing along the range line (its station less
// the crossing's distance from the range line's start). A section that does not meet the
// baseline keeps the no-value markers and is reported as a warning without line; one whose
// range line has no length keeps them without a report of its own.
void SetBaselineOffsets(const QJRecordContext& context, const Ref<ITraverse>& baseline);

}  // namespace tesl
