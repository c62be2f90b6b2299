#pragma once
#include <tessaline/platform/automation/Types.h>

namespace tesl {

// What the error dialog shows for a failure reported at top level by the given procedure.
inline Text TopLevelReport(const Text& procedureText, const Text& number, const Text& description) {
    return "Record Call Stack Sequence - Bottom line is error line.\r\n\r\n\t" + procedureText +
           "\r\n\r\nError Number \r\n\t" + number + "\r\nDescription\r\n\t" + description + "\r\n\r\n";
}

}  // namespace tesl
