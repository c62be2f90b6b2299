/*
 * Holds the one magnitude bound for survey values and the wording of the message for a value
 * beyond it, so that the readers share both.
 */
#include <tessaline/core/parse/ValueRange.h>

#include <cmath>

#include <tessaline/core/errors/Quoted.h>
#include <tessaline/platform/automation/Conversions.h>

namespace tesl {
namespace {

constexpr Double kValueBound = 1e10;

}  // namespace

// The bound itself is already out, with either sign: 1e10 and -1e10 give true, 9999999999 gives
// false.
bool IsOutOfRange(Double value) { return std::fabs(value) >= kValueBound; }

Text OutOfRangeMessage(std::string_view name, std::string_view value, std::string_view where) {
    return "Out of Range " + Text(name) + " Value " + QuoteField(TrimBlanks(value)) + " in " + Text(where);
}

void ReportOutOfRange(const Ref<IMonitor>& monitor, std::string_view name, std::string_view written,
                      std::string_view where) {
    monitor->AppendError(OutOfRangeMessage(name, written, where));
}

}  // namespace tesl
