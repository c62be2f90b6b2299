#pragma once
#include <optional>
#include <string_view>

#include <tessaline/platform/automation/Date.h>
#include <tessaline/platform/automation/Export.h>

namespace tesl TESL_API {

// Date texts in the reference (US) locale, as the automation conversion reads them:
//   date:  month/day/year, or year/month/day when the first number has four digits; '/' or '-'
//          (the same both times). A year of one or two digits is widened by the window 00-29 to
//          2000-2029 and 30-99 to 1930-1999; three or four digits stand as written.
//   time:  h:mm or h:mm:ss (one or two digits each), hours 0 to 23, or 1 to 12 before AM/PM
//          (either case, blanks before it optional); minutes and seconds 0 to 59.
// A date, a time, or a date and a time separated by blanks; blanks around the whole allowed.
// A time alone falls on day 0 (30 December 1899). Invalid calendar days and years outside 100
// to 9999 are no date.
std::optional<Date> ToDate(std::string_view text);

bool IsDateText(std::string_view text);

}  // namespace tesl
