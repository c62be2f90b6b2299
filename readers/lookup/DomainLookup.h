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
// when it lacks it. No error is raised and caught on the way, so a lookup for every point of
// a survey stays cheap whether or not the table has the domain.
std::optional<Text> FindInDomain(const Text& domain, const Text& value);

// The error-log entry of a lookup in a domain the table lacks (made once for a value looked
// up again and again), and its filing, as LookupDomain files it.
Text InvalidValueEntry(const Text& domain, const Text& value);
void FileInvalidValue(const Text& entry);

}  // namespace tesl
