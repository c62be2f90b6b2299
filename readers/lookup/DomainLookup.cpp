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

Text TableValue(const Text& domain, const Text& value) {
    Ref<ISurveyValueDomain>& table = CurrentThreadState().SharedValueDomain;
    if (!table) table = SurveyValueDomain::Create();
    return table->LookupValue(domain, value);
}

void LogInvalidValue(const Text& domain, const Text& value) {
    Ref<GenericSurveyErrorQueue> queue = GenericSurveyErrorQueue::Create();
    // Not tied to a line of the file.
    QueueProblem(queue, LogEntryFileName(), SeverityError, 0,
                 "Attribute " + domain + " has invalid value \"" + QuoteField(value) + "\"");
    CurrentErrorLog()->PullErrors(queue);
}

}  // namespace

std::optional<Text> FindInDomain(const Text& domain, const Text& value) {
    try {
        return TableValue(domain, value);
    } catch (const ComError&) {
        return std::nullopt;
    }
}

Text LookupDomain(const Text& domain, const Text& value) {
    if (std::optional<Text> found = FindInDomain(domain, value)) return std::move(*found);
    // The table has no such domain: the survey's problem, not the caller's.
    guarded(kLookupDomain, [&] { LogInvalidValue(domain, value); });
    return {};
}

}  // namespace tesl
