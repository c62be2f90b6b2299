#include <tessaline/core/errors/Utf16File.h>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/PropogateError.h>
#include <tessaline/core/errors/Severity.h>

namespace tesl {

void ReportUtf16File(Utf16Order order, IMonitor& monitor, const Text& source) {
    if (order == Utf16Order::NotUtf16) return;
    const Text mark = order == Utf16Order::LittleEndian ? "FF FE" : "FE FF";
    PropogateError(monitor.errorQueue(), monitor.Filename(), kErrInvalidHeaderRecord, SeverityError, source, 1,
                   "Invalid Text Encoding : UTF-16, byte-order mark " + mark + ". Save the file as 8-bit text.");
}

}  // namespace tesl
