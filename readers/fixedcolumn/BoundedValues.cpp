/*
 * Words an out-of-range value as a message and queues it through the monitor.
 */
#include <tessaline/readers/fixedcolumn/BoundedValues.h>

namespace tesl {

void ReportOutOfRange(const Ref<IMonitor>& monitor, std::string_view name, std::string_view written,
                      std::string_view where) {
    monitor->AppendError(OutOfRangeMessage(name, written, where));
}

}  // namespace tesl
