#pragma once
#include <tessaline/readers/qj/QJRecordContext.h>

namespace tesl {

// Closes the open feature, at every feature declaration and at the end of the file. A cross
// section or profile with fewer than 2 points, and an area whose exterior ring has fewer than
// 3, is taken out of its list again and reported; an area's holes with fewer than 3 points
// are reported once and kept. A current gage that still lacks its time or water surface
// elevation is reported each time.
void ClearDataRecords(const QJRecordContext& context);

}  // namespace tesl
