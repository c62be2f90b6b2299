/*
 * Converts between automation day serials and calendar parts through a count of days from 1
 * January 1970. DateSerial goes from parts to a serial; SplitDate goes back by way of SplitSerial,
 * which splits off the time of day, and CivilFromDays. The text formatters build on those parts.
 * Nothing here keeps state, and both DateSerial and SplitSerial raise for a day outside kFirstDay
 * to kLastDay.
 */
#include <tessaline/platform/automation/DateParts.h>

#include <charconv>
#include <cmath>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {
namespace {

// Rounds towards minus infinity where plain division rounds towards zero: FloorDiv(-1, 12) is -1,
// not 0, so the remainders worked out from it don't go negative.
constexpr long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days from 1 January 1970 to the given day of the proleptic Gregorian calendar.
constexpr long long DaysFromCivil(long long year, long long month, long long day) {
    // The year is counted from March, so the leap day falls at its end and the months before it
    // follow one formula.
    year -= month <= 2;
    const long long era = FloorDiv(year, 400);
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

constexpr long long kSerialOf1970 = -DaysFromCivil(1899, 12, 30);
constexpr long long kFirstDay = DaysFromCivil(100, 1, 1) + kSerialOf1970;
constexpr long long kLastDay = DaysFromCivil(9999, 12, 31) + kSerialOf1970;
constexpr long long kSecondsPerDay = 86400;

struct CivilDay {
    int year;
    int month;
    int day;
};

CivilDay CivilFromDays(long long days) {
    days += 719468;
    const long long era = FloorDiv(days, 146097);
    const long long dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365. The last term matters on the last day of an
    // era: 146096 - 100 + 4 - 1 is 145999, giving year 399, where 146000 would give 400.
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const long long month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return {static_cast<int>(yearOfEra + era * 400 + (month <= 2)), static_cast<int>(month), static_cast<int>(day)};
}

// A date as its day serial and the seconds into that day, rounded to the nearest second.
struct DaySeconds {
    long long day;
    long long seconds;
};

DaySeconds SplitSerial(Date date) {
    const Double whole = std::trunc(date.serial);
    // Written as a negated test so that NaN, which fails these comparisons, raises too; it also
    // has to come before the cast, which is undefined for a value that doesn't fit.
    if (!(whole >= static_cast<Double>(kFirstDay) && whole <= static_cast<Double>(kLastDay))) {
        RaiseRuntimeError(InvalidProcedureCall);
    }
    DaySeconds split{static_cast<long long>(whole),
                     std::llround(std::fabs(date.serial - whole) * static_cast<Double>(kSecondsPerDay))};
    // Rounding can reach a full day: 0.999999 gives 86400 seconds, which becomes second 0 of day
    // 1.
    if (split.seconds >= kSecondsPerDay) {
        split.seconds -= kSecondsPerDay;
        split.day += 1;
    }
    return split;
}

Text Padded(int value, int width) {
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    Text digits(buffer, result.ptr);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

Text UsDayText(const DateParts& parts) {
    return Padded(parts.month, 1) + "/" + Padded(parts.day, 1) + "/" + Padded(parts.year, 4);
}

Text UsTimeText(const DateParts& parts) {
    int hour12 = parts.hour % 12 == 0 ? 12 : parts.hour % 12;
    return Padded(hour12, 1) + ":" + Padded(parts.minute, 2) + ":" + Padded(parts.second, 2) +
           (parts.hour < 12 ? " AM" : " PM");
}

}  // namespace

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) RaiseRuntimeError(InvalidProcedureCall);
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

Date DateSerial(int year, int month, int day) {
    long long monthIndex = static_cast<long long>(month) - 1;
    // Month 0 gives index -1, so the year drops by one and the month becomes 12.
    long long fullYear = year + FloorDiv(monthIndex, 12);
    long long monthOfYear = monthIndex - FloorDiv(monthIndex, 12) * 12 + 1;
    long long serial = DaysFromCivil(fullYear, monthOfYear, 1) + kSerialOf1970 + (static_cast<long long>(day) - 1);
    if (serial < kFirstDay || serial > kLastDay) RaiseRuntimeError(InvalidProcedureCall);
    return Date(static_cast<Double>(serial));
}

Date TimeSerial(int hour, int minute, int second) {
    long long seconds = static_cast<long long>(hour) * 3600 + static_cast<long long>(minute) * 60 + second;
    if (seconds < 0) RaiseRuntimeError(InvalidProcedureCall);
    // One correctly rounded division, so equal times always give the same serial.
    return Date(static_cast<Double>(seconds) / static_cast<Double>(kSecondsPerDay));
}

Date CombineDateTime(Date day, Date time) {
    // Below zero the time moves the serial further from zero: -1 and 0.25 give -1.25, while adding
    // would give -0.75, which is 18:00 on day 0.
    return Date(day.serial < 0.0 ? day.serial - time.serial : day.serial + time.serial);
}

DateParts SplitDate(Date date) {
    DaySeconds split = SplitSerial(date);
    CivilDay civil = CivilFromDays(split.day - kSerialOf1970);
    int seconds = static_cast<int>(split.seconds);
    return {civil.year, civil.month, civil.day, seconds / 3600, seconds / 60 % 60, seconds % 60};
}

int Year(Date date) { return SplitDate(date).year; }

Date TimePart(Date date) {
    // Going through whole seconds gives equal times the same serial whatever their day.
    return TimeSerial(0, 0, static_cast<int>(SplitSerial(date).seconds));
}

Text FormatIsoDate(Date date) {
    DateParts parts = SplitDate(date);
    return Padded(parts.year, 4) + "-" + Padded(parts.month, 2) + "-" + Padded(parts.day, 2) + " " +
           Padded(parts.hour, 2) + ":" + Padded(parts.minute, 2) + ":" + Padded(parts.second, 2);
}

Text FormatDateText(Date date) {
    DaySeconds split = SplitSerial(date);
    DateParts parts = SplitDate(date);
    // Day 0 is tested first, so serial 0 reads as midnight rather than as 12/30/1899.
    if (split.day == 0) return UsTimeText(parts);
    if (split.seconds == 0) return UsDayText(parts);
    return UsDayText(parts) + " " + UsTimeText(parts);
}

}  // namespace tesl
