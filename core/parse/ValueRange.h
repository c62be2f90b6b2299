#pragma once
#include <string_view>

#include <tessaline/core/model/IMonitor.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/core/parse/NumericParsers.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl {

// Whether a value a reader takes as a coordinate, an elevation, a station, an offset or a
// vertical adjustment is beyond any survey's: state-plane and UTM coordinates, elevations and
// stations, in feet or metres, stay far below a magnitude of 1e10. Such a value is a slip that
// nothing can be computed with (a squared distance overflows, an extent spans it), so every
// reader treats it as a value that did not read.
bool IsOutOfRange(Double value);

// "Out of Range <name> Value <value as written> in <where>", where names the line or record.
Text OutOfRangeMessage(std::string_view name, std::string_view value, std::string_view where);

// Queues OutOfRangeMessage at the monitor's current line with the default severity.
void ReportOutOfRange(const Ref<IMonitor>& monitor, std::string_view name, std::string_view written,
                      std::string_view where);

// Whether a value the reader took as one of those fields is within the bound; one beyond it is
// reported (above), and the caller then reads the field as one whose value did not parse.
// where() names the record only when a report is due, so a value within the bound costs no text.
template <class Where>
bool WithinRangeOrReported(const Ref<IMonitor>& monitor, Double value, std::string_view name,
                           std::string_view written, const Where& where) {
    if (!IsOutOfRange(value)) return true;
    ReportOutOfRange(monitor, name, written, where());
    return false;
}

// ParseDouble of the field with the bound: a value beyond it is reported and answered as the
// no-value marker, as ParseDouble answers a value that does not parse.
template <class Where>
Double ParseBoundedDouble(const Ref<IMonitor>& monitor, std::string_view written, std::string_view label,
                          std::string_view name, const Where& where) {
    const Double value = ParseDouble(monitor, written, label);
    return WithinRangeOrReported(monitor, value, name, written, where) ? value : UndefinedValue;
}

}  // namespace tesl
