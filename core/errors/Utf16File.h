#pragma once
#include <tessaline/core/files/LineReader.h>
#include <tessaline/core/model/IMonitor.h>

namespace tesl {

// A survey file saved as UTF-16 yields its reader no lines, since the formats are 8-bit text:
// the reader queues this one problem for it, at line 1, through its monitor, so that the file
// shows why nothing of it was read. Queues nothing for a file of 8-bit text.
void ReportUtf16File(Utf16Order order, IMonitor& monitor, const Text& source);

}  // namespace tesl
