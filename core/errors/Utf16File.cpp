/*
 * Words the problem of a file saved as UTF-16 and queues it through the reader's monitor. Both
 * report functions do nothing for NotUtf16.
 */
#include <tessaline/core/errors/Utf16File.h>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/PropogateError.h>
#include <tessaline/core/errors/Severity.h>

namespace tesl {
namespace {

// "Invalid Text Encoding : <subject>UTF-16, byte-order mark FF FE.<consequence> Save the file
// as 8-bit text."
Text Utf16Description(Utf16Order order, const Text& subject, const Text& consequence) {
    // Anything but LittleEndian is described as FE FF, so callers must rule out NotUtf16 first.
    const Text mark = order == Utf16Order::LittleEndian ? "FF FE" : "FE FF";
    return "Invalid Text Encoding : " + subject + "UTF-16, byte-order mark " + mark + "." + consequence +
           " Save the file as 8-bit text.";
}

void QueueUtf16Problem(IMonitor& monitor, const Text& source, Long line, const Text& description) {
    // SeverityError is not fatal, so PropogateError only queues the record, and the error number
    // and source go unused.
    PropogateError(monitor.errorQueue(), monitor.Filename(), kErrInvalidHeaderRecord, SeverityError, source, line,
                   description);
}

}  // namespace

void ReportUtf16File(Utf16Order order, IMonitor& monitor, const Text& source) {
    if (order != Utf16Order::NotUtf16) QueueUtf16Problem(monitor, source, 1, Utf16Description(order, {}, {}));
}

void ReportUtf16FileBeside(Utf16Order order, IMonitor& monitor, const Text& source, const Text& fileName,
                           const Text& contents) {
    if (order != Utf16Order::NotUtf16) {
        QueueUtf16Problem(monitor, source, -1, Utf16FileDescription(order, fileName, contents));
    }
}

Text Utf16FileDescription(Utf16Order order, const Text& fileName, const Text& contents) {
    // The blanks belong to these pieces: the shared text puts none after the subject or before the
    // consequence.
    return Utf16Description(order, fileName + " is ", " Its " + contents + " are not read.");
}

}  // namespace tesl
