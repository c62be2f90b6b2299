#include <tessaline/core/parse/NumericParsers.h>

#include <tessaline/core/errors/Quoted.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/platform/automation/Conversions.h>

namespace tesl {
namespace {

// The longest text an integer field may hold.
constexpr std::size_t kMaxLongLength = 9;

void ReportNoValue(const Ref<IMonitor>& monitor, std::string_view label) {
    monitor->AppendError(Text(label) + ": No value specified for numeric attribute.");
}

void ReportInvalid(const Ref<IMonitor>& monitor, std::string_view value) {
    monitor->AppendError("Invalid Numeric Value : " + QuoteField(value));
}

}  // namespace

Double ParseDouble(const Ref<IMonitor>& monitor, std::string_view value, std::string_view label) {
    if (value.empty()) ReportNoValue(monitor, label);
    // A text too large for a double is no number either.
    if (auto number = TryToDouble(value)) return *number;
    ReportInvalid(monitor, value);
    return UndefinedValue;
}

Long ParseLong(const Ref<IMonitor>& monitor, const Text& value, const Text& label) {
    if (value.empty()) {
        ReportNoValue(monitor, label);
        return UndefinedId;
    }
    if (value.size() > kMaxLongLength) {
        monitor->AppendError(label + ": Numeric overflow. (Integer values are limited to 9 digits or less).");
        return UndefinedId;
    }
    // Nine characters still reach beyond 32 bits through an exponent ("9E9"): reported, not raised.
    std::optional<Long> number;
    if (auto real = TryToDouble(value)) number = TryToLong(*real);
    if (!number) {
        ReportInvalid(monitor, value);
        return UndefinedId;
    }
    return *number;
}

}  // namespace tesl
