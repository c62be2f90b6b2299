/*
 * Turns the UTF-16 byte order the reader found into an error that names the file, the caller as
 * its source and the kind of contents; a table of other text passes without effect.
 */
#include <tessaline/core/reference/TableEncoding.h>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/Utf16File.h>
#include <tessaline/core/files/SurveyPath.h>
#include <tessaline/platform/automation/ComError.h>

namespace tesl {

void RefuseUtf16Table(LineReader& reader, const Text& tableFileName, const Text& source, const Text& contents) {
    const Utf16Order order = reader.Utf16ByteOrder();
    if (order == Utf16Order::NotUtf16) return;
    throw ComError(kErrInvalidHeaderRecord, source,
                   Utf16FileDescription(order, SurveyFileNameOf(tableFileName), contents));
}

}  // namespace tesl
