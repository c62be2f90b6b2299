#include <tessaline/core/errors/Utf16File.h>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/PropogateError.h>
#include <tessaline/core/errors/Severity.h>

namespace tesl {
namespace {

// "Invalid Text Encoding : <subject>UTF-16, byte-order mark FF FE.<consequence> Save the file
// as 8-bit text."
void QueueUtf16Problem(Utf16Order order, IMonitor& monitor, const Text& source, Long line, const Text& subject,
                       const Text& consequence) {
    if (order == Utf16Order::NotUtf16) return;
    const Text mark = order == Utf16Order::LittleEndian ? "FF FE" : "FE FF";
    PropogateError(monitor.errorQueue(), monitor.Filename(), kErrInvalidHeaderRecord, SeverityError, source, line,
                   "Invalid Text Encoding : " + subject + "UTF-16, byte-order mark " + mark + "." + consequence +
                       " Save the file as 8-bit text.");
}

}  // namespace

void ReportUtf16File(Utf16Order order, IMonitor& monitor, const Text& source) {
    QueueUtf16Problem(order, monitor, source, 1, {}, {});
}

void ReportUtf16FileBeside(Utf16Order order, IMonitor& monitor, const Text& source, const Text& fileName,
                           const Text& contents) {
    QueueUtf16Problem(order, monitor, source, -1, fileName + " is ", " Its " + contents + " are not read.");
}

}  // namespace tesl
