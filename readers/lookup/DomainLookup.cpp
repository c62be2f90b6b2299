#include <tessaline/readers/lookup/DomainLookup.h>

#include <exception>

#include <tessaline/catalogui/frmErrorLog.h>
#include <tessaline/core/errors/GenericSurveyError.h>
#include <tessaline/core/errors/GenericSurveyErrorQueue.h>
#include <tessaline/core/errors/Guarded.h>
#include <tessaline/core/errors/Quoted.h>
#include <tessaline/core/errors/ReadingFailure.h>
#include <tessaline/core/reference/SurveyValueDomain.h>
#include <tessaline/core/state/ThreadState.h>

namespace tesl {
namespace {

const Procedure kLookupDomain{"LookupDomain", "SurveyUtilities", TopLevel, DisplayErrorDialog};

Text TableValue(const Text& domain, const Text& value) {
    Ref<ISurveyValueDomain>& table = CurrentThreadState().SharedValueDomain;
    if (!table) table = SurveyValueDomain::Create();
    return table->LookupValue(domain, value);
}

void LogInvalidValue(const Text& domain, const Text& value) {
    Ref<GenericSurveyError> error = GenericSurveyError::Create();
    error->put_Filename(CurrentThreadState().LastSurveyFileName);
    error->put_Description("Attribute " + domain + " has invalid value \"" + QuoteField(value) + "\"");
    Ref<GenericSurveyErrorQueue> queue = GenericSurveyErrorQueue::Create();
    queue->Push(error);
    ThreadErrorLog()->PullErrors(queue);
}

}  // namespace

Text LookupDomain(const Text& domain, const Text& value) {
    try {
        return TableValue(domain, value);
    } catch (const std::exception& failure) {
        PassOnDuringReading(failure);
        // The table has no such domain: the survey's problem, not the caller's.
    }
    guarded(kLookupDomain, [&] { LogInvalidValue(domain, value); });
    return {};
}

}  // namespace tesl
