#pragma once
#include <tessaline/readers/qj/QJRecordContext.h>

namespace tesl {

// #G: gage readings. #G02 makes a gage current; #G04 commits the current reading as a copy,
// which stays current so that later records complete it. A reading equal in name, time and
// water surface elevation to one committed earlier is a duplicate, as is a value given twice.
void DispatchGageRecord(const QJRecordContext& context, const Text& code, const Text& text);

}  // namespace tesl
