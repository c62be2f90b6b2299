#include <tessaline/readers/lookup/DomainLookup.h>

#include <tessaline/core/errors/GenericSurveyErrorQueue.h>
#include <tessaline/core/errors/Guarded.h>
#include <tessaline/core/errors/IErrorLog.h>
#include <tessaline/core/errors/Quoted.h>
#include <tessaline/core/errors/QueueProblem.h>
#include <tessaline/core/errors/Severity.h>
#include <tessaline/core/reference/SurveyValueDomain.h>
#include <tessaline/core/state/ThreadState.h>
#include <tessaline/platform/automation/ComError.h>

namespace tesl {
namespace {

const Procedure kLookupDomain{"LookupDomain", "SurveyUtilities", TopLevel, DisplayErrorDialog};

void LogEntry(const Text& entry) {
    Ref<GenericSurveyErrorQueue> queue = GenericSurveyErrorQueue::Create();
    // Not tied to a line of the file.
    QueueProblem(queue, LogEntryFileName(), SeverityError, 0, entry);
    CurrentErrorLog()->PullErrors(queue);
}

}  // namespace

// Our own table answers a missing domain without raising; any other implementation raises,
// as the interface has it.
std::optional<Text> FindInDomain(const Text& domain, const Text& value) {
    Ref<ISurveyValueDomain>& table = CurrentThreadState().SharedValueDomain;
    if (!table) table = SurveyValueDomain::Create();
    if (const auto* ours = dynamic_cast<const SurveyValueDomain*>(&table.get())) return ours->FindValue(domain, value);
    try {
        return table->LookupValue(domain, value);
    } catch (const ComError&) {
        return std::nullopt;
    }
}

Text InvalidValueEntry(const Text& domain, const Text& value) {
    return "Attribute " + domain + " has invalid value \"" + QuoteField(value) + "\"";
}

void FileInvalidValue(const Text& entry) {
    // The survey's problem, not the caller's.
    guarded(kLookupDomain, [&] { LogEntry(entry); });
}

Text LookupDomain(const Text& domain, const Text& value) {
    if (std::optional<Text> found = FindInDomain(domain, value)) return std::move(*found);
    guarded(kLookupDomain, [&] { LogEntry(InvalidValueEntry(domain, value)); });
    return {};
}

}  // namespace tesl
