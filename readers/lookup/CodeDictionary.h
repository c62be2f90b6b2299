#pragma once
#include <tessaline/core/model/IMonitor.h>
#include <tessaline/core/text/SharedText.h>
#include <tessaline/platform/automation/Dictionary.h>

namespace tesl {

// A reader's custom point codes: code -> description, codes compared exactly. The points of a
// code share its description.
using CodeDictionary = Dictionary<SharedText>;

// Fills the dictionary from "CODES.DAT" in the folder of the survey file the monitor reads,
// when there is one, its name written in any case (as written first): the dictionary then
// holds exactly that file's codes. Each line is fields separated by ";": the first is the
// code, the last the description, both as written; a line with fewer than two fields is
// skipped, and a code's last line wins. Without the file the
// dictionary stays as it was; so it does with a file saved as UTF-16, which is reported once,
// with the given source, on the survey's queue. A file that exists but cannot be read raises
// its error to the caller.
void LoadCodeDictionary(IMonitor& survey, const Text& source, CodeDictionary& codes);

// The dictionary's description when it holds the code exactly, else the value domain
// CODE's text for it.
SharedText LookupCodeDescription(const Text& code, const CodeDictionary& codes);

}  // namespace tesl
