#pragma once
#include <optional>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// The thread's shared value-domain table's value for the key in the named domain (the
// table is made on first use). A domain that the table lacks is a problem of the survey
// file being read (LogEntryFileName: the scoped log file name, else the file opened last):
// it goes to the error log as
//   Attribute <domain> has invalid value "<value>"
// and the answer is empty. Never raises.
Text LookupDomain(const Text& domain, const Text& value);

// The table's value for the key when the table has the domain; nothing, and no entry filed,
// when it lacks it.
std::optional<Text> FindInDomain(const Text& domain, const Text& value);

}  // namespace tesl
