#pragma once
#include <tessaline/readers/qj/QJRecordContext.h>

namespace tesl {

// The declarations of a survey's measured features and their other records. A declaration
// first closes the open feature; the new feature is stamped with the current field book,
// page, benchmark, gage and date, and receives the points of the data blocks that follow.

// #X: cross sections.
void DispatchCrossSectionRecord(const QJRecordContext& context, const Text& code, const Text& text);

// #P: profile centerlines.
void DispatchProfileCenterlineRecord(const QJRecordContext& context, const Text& code, const Text& text);

// #M, any code: opens a new miscellaneous shot; successive records build one description.
void DispatchMiscShotPointsRecord(const QJRecordContext& context, const Text& code, const Text& text);

}  // namespace tesl
