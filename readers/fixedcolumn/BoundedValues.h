#pragma once
#include <string_view>

#include <tessaline/core/model/IMonitor.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/core/parse/NumericParsers.h>
#include <tessaline/core/parse/ValueRange.h>

namespace tesl {

// Queues "Out of Range ..." (the field's name, the value as written, where it stands) at the
// monitor's current line with the default severity.
void ReportOutOfRange(const Ref<IMonitor>& monitor, std::string_view name, std::string_view written,
                      std::string_view where);

// Whether a value the TXB830 and PRO readers take as a coordinate, elevation, station or offset
// is within the bound; one beyond it is reported (above), and the caller then reads the field as
// one whose value did not parse. where() names the record only when a report is due, so a value
// within the bound costs no text.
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
