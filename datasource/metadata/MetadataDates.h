#pragma once
#include <tessaline/platform/automation/Date.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl {

// The date texts of the metadata: fixed English forms (those of the reference US settings)
// that no locale of the machine changes; years have four digits. Each raises run-time error 5 for a date outside the
// years 100 to 9999.

// Weekday, month name, day and year: "Tuesday, March 5, 2019".
Text FormatLongDate(Date date);

// Month/day/year without leading zeros and without the time: "3/5/2019".
Text FormatShortDate(Date date);

// The date, with the time when it has one: "3/5/2019", "3/5/2019 9:30:00 AM"; a time on
// day 0 alone: "9:30:00 AM".
Text FormatGeneralDate(Date date);

}  // namespace tesl
