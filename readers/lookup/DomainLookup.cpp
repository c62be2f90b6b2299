/*
 * Looks up values in the table shared by the thread and files a log entry when the domain is
 * missing. FindInDomain does the search without filing anything; LookupDomain adds the entry and
 * turns the missing result into an empty text. Callers that handle the missing case themselves can
 * combine FindInDomain, InvalidValueEntry and FileInvalidValue.
 */
#include <tessaline/readers/lookup/DomainLookup.h>

#include <tessaline/core/errors/FileLogEntry.h>
#include <tessaline/core/errors/Guarded.h>
#include <tessaline/core/errors/Quoted.h>
#include <tessaline/core/errors/Severity.h>
#include <tessaline/core/reference/SurveyValueDomain.h>
#include <tessaline/core/state/ThreadState.h>
#include <tessaline/platform/automation/ComError.h>

namespace tesl {
namespace {

// Both filing paths use this, so a failure while filing is attributed to LookupDomain in either
// case.
const Procedure kLookupDomain{"LookupDomain", "SurveyUtilities", TopLevel, DisplayErrorDialog};

}  // namespace

// Our own table answers a missing domain without raising; any other implementation raises,
// as the interface has it.
std::optional<Text> FindInDomain(const Text& domain, const Text& value) {
    // A reference, so the table made on the next line is stored in the thread's state and serves
    // later lookups.
    Ref<ISurveyValueDomain>& table = CurrentThreadState().SharedValueDomain;
    if (!table) table = SurveyValueDomain::Create();
    if (const auto* ours = dynamic_cast<const SurveyValueDomain*>(&table.get())) return ours->FindValue(domain, value);
    try {
        return table->LookupValue(domain, value);
    } catch (const ComError&) {
        // Every ComError from another implementation is taken as a missing domain, whatever its
        // number.
        return std::nullopt;
    }
}

Text InvalidValueEntry(const Text& domain, const Text& value) {
    return "Attribute " + domain + " has invalid value \"" + QuoteField(value) + "\"";
}

void FileInvalidValue(const Text& entry) {
    // The survey's problem, not the caller's.
    guarded(kLookupDomain, [&] { FileLogEntry(SeverityError, entry); });
}

Text LookupDomain(const Text& domain, const Text& value) {
    if (std::optional<Text> found = FindInDomain(domain, value)) return std::move(*found);
    // The entry's text is built inside the guard too, so a failure there is handled like one in
    // the filing.
    guarded(kLookupDomain, [&] { FileLogEntry(SeverityError, InvalidValueEntry(domain, value)); });
    return {};
}

}  // namespace tesl
