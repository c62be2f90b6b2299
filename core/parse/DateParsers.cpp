/*
 * Reads the time and date texts of survey records. Both parsers leave the actual reading to ToDate
 * and put their own checks around it. A text that fails is reported through the monitor and
 * answered with UndefinedDate, so the caller goes on with a marker instead of handling an
 * exception.
 */
#include <tessaline/core/parse/DateParsers.h>

#include <tessaline/core/errors/Quoted.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/automation/DateParts.h>
#include <tessaline/platform/automation/DateText.h>

namespace tesl {
namespace {

Date InvalidTime(const Ref<IMonitor>& monitor, const Text& value, const Text& label) {
    monitor->AppendError(label + ": Invalid time string : " + QuoteField(value));
    return UndefinedDate;
}

}  // namespace

Date ParseTime(const Ref<IMonitor>& monitor, Text& value, const Text& label) {
    value = Text(TrimBlanks(value));
    if (value.find(':') == Text::npos) {
        // Only the length is checked here: "930" becomes "9:30" and "1430" becomes "14:30", while
        // "93" is refused at once. Characters that are not digits are left for ToDate to refuse.
        if (value.size() != 3 && value.size() != 4) return InvalidTime(monitor, value, label);
        // Hours and minutes run together: the last two characters are the minutes.
        Text timeText = value.substr(0, value.size() - 2) + ":" + value.substr(value.size() - 2);
        if (auto time = ToDate(timeText)) return *time;
        // The message quotes the trimmed text as written, not the one with the colon put in.
        return InvalidTime(monitor, value, label);
    }
    if (auto date = ToDate(value)) return TimePart(*date);
    return InvalidTime(monitor, value, label);
}

Date ParseDate(const Ref<IMonitor>& monitor, const Text& value, const Text& label) {
    if (value.empty()) monitor->AppendError(label + ": No value specified for date attribute.");
    if (auto date = ToDate(value)) {
        // A year below 1000 counts as cut short, so a text that ToDate reads as the year 203 is
        // refused although it is a date.
        if (Year(*date) >= 1000) return *date;
        monitor->AppendError(label + ": Invalid/Truncated Date Value : " + QuoteField(value));
        return UndefinedDate;
    }
    monitor->AppendError(label + ": Invalid Date Value : " + QuoteField(value));
    return UndefinedDate;
}

}  // namespace tesl
