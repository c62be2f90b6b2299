/*
 * Builds the metadata's date texts from fixed English tables and plain digits, so the long and
 * short forms consult no locale. Both split the date once and assemble its parts, while the
 * general form is left whole to FormatDateText.
 */
#include <tessaline/datasource/metadata/MetadataDates.h>

#include <algorithm>
#include <string>

#include <tessaline/platform/automation/DateParts.h>

namespace tesl {
namespace {

constexpr const char* kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

// Day 1 of the serial count (31 December 1899) was a Sunday.
int Weekday(const DateParts& parts) {
    const auto day = static_cast<long long>(DateSerial(parts.year, parts.month, parts.day).serial);
    // The second modulo lifts a negative remainder, so days before the count's start still index
    // kWeekdays: serial 0 gives -1, then 6, Saturday.
    return static_cast<int>(((day - 1) % 7 + 7) % 7);
}

// Four digits, as the reference settings write a year.
Text YearText(int year) {
    Text digits = std::to_string(year);
    // Capping the length at 4 keeps the unsigned subtraction from wrapping; year 987 has three
    // digits and becomes "0987".
    return Text(4 - std::min<std::size_t>(4, digits.size()), '0') + digits;
}

}  // namespace

Text FormatLongDate(Date date) {
    const DateParts parts = SplitDate(date);
    return Text(kWeekdays[Weekday(parts)]) + ", " + kMonths[parts.month - 1] + " " + std::to_string(parts.day) + ", " +
           YearText(parts.year);
}

Text FormatShortDate(Date date) {
    const DateParts parts = SplitDate(date);
    return std::to_string(parts.month) + "/" + std::to_string(parts.day) + "/" + YearText(parts.year);
}

Text FormatGeneralDate(Date date) { return FormatDateText(date); }

}  // namespace tesl
