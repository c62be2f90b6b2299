#pragma once
#include <string_view>

#include <tessaline/core/model/IMonitor.h>

namespace tesl {

// Field parsers never fail on bad input: they report a fixed message through the monitor
// (raising run-time error 91 when no monitor is given and a message is due) and return the
// no-value marker.

// The value of a numeric text, or UndefinedValue.
Double ParseDouble(const Ref<IMonitor>& monitor, std::string_view value, std::string_view label);

// The value of a numeric text of at most 9 characters, rounded halves to even, or UndefinedId.
Long ParseLong(const Ref<IMonitor>& monitor, const Text& value, const Text& label);

}  // namespace tesl
