#pragma once
#include <tessaline/platform/automation/Date.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// Calendar arithmetic on automation dates (proleptic Gregorian calendar, years 100 to 9999).
// A serial below zero keeps the automation convention: its integer part is the day and the
// absolute value of its fraction the time of day, so -1.25 is 29 December 1899, 6:00.

struct TESL_API DateParts {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Raises run-time error 5 for a month outside 1 to 12.
int DaysInMonth(int year, int month);

// The day as a whole serial. A month or day outside its usual range carries over into the
// next or previous year or month, as in the automation language (month 13 is January of the
// next year, day 0 the last day of the previous month). Raises run-time error 5 when the day
// falls outside the years 100 to 9999.
Date DateSerial(int year, int month, int day);

// The time of day as a fraction of a day; components carry over like DateSerial's (25:00 is
// 1:00 on day 1). Raises run-time error 5 for a time before 0:00.
Date TimeSerial(int hour, int minute, int second);

// A whole day plus a time of day, following the convention for serials below zero.
Date CombineDateTime(Date day, Date time);

// The parts of a date, its time rounded to the nearest second. Raises run-time error 5 for a
// serial outside the years 100 to 9999.
DateParts SplitDate(Date date);

int Year(Date date);

// The time of day alone (on day 0), rounded to the nearest second.
Date TimePart(Date date);

// "YYYY-MM-DD hh:mm:ss".
Text FormatIsoDate(Date date);

// The automation text form in the US locale: "12/31/2000" for a whole day, "9:30:00 AM" for
// a time on day 0 (midnight included: "12:00:00 AM"), "12/31/2000 9:30:00 AM" otherwise.
Text FormatDateText(Date date);

}  // namespace tesl
