#pragma once
#include <tessaline/core/files/LineReader.h>
#include <tessaline/core/model/IMonitor.h>

namespace tesl {

// A file saved as UTF-16 yields its reader no lines, since the formats are 8-bit text: the
// reader queues one problem for it through its monitor, so that the survey shows why nothing
// of the file was read. Nothing is queued for a file of 8-bit text.

// The survey file itself, at line 1.
void ReportUtf16File(Utf16Order order, IMonitor& monitor, const Text& source);

// A file read beside the survey file (fileName as the folder holds it), at line -1, since it is
// no line of the survey; contents names what the reading went without ("point codes").
void ReportUtf16FileBeside(Utf16Order order, IMonitor& monitor, const Text& source, const Text& fileName,
                           const Text& contents);

// The description of such a file beside the survey, or of a reference table saved so:
// "Invalid Text Encoding : CODES.DAT is UTF-16, byte-order mark FF FE. Its point codes are not
// read. Save the file as 8-bit text."
Text Utf16FileDescription(Utf16Order order, const Text& fileName, const Text& contents);

}  // namespace tesl
