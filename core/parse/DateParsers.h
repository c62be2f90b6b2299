#pragma once
#include <tessaline/core/model/IMonitor.h>
#include <tessaline/platform/automation/Date.h>

namespace tesl {

// Times and dates of survey records, reported and returned as UndefinedDate when invalid.

// A time of day written "h:mm[:ss]" (a date before it is dropped) or as 3 or 4 digits ("930",
// "1430"). The value is trimmed of blanks in place, so the caller keeps the trimmed text.
Date ParseTime(const Ref<IMonitor>& monitor, Text& value, const Text& label);

// A date text with a four-digit year (a time after it is kept).
Date ParseDate(const Ref<IMonitor>& monitor, const Text& value, const Text& label);

}  // namespace tesl
