/*
 * Passes problems to the monitor's error queue with its file name; the three report methods share
 * one helper and differ only in the line they give.
 */
#include <tessaline/readers/qj/QJRecordContext.h>

#include <tessaline/core/errors/PropogateError.h>

namespace tesl {
namespace {

void Queue(const Ref<IMonitor>& monitor, Long number, Long severity, std::string_view procedure, Long line,
           const Text& description) {
    // A report from "DispatchCrewRecord" gets the source "Tesl.QJSurvey.DispatchCrewRecord".
    PropogateError(monitor->errorQueue(), monitor->Filename(), number, severity,
                   Text("Tesl.QJSurvey.").append(procedure), line, description);
}

}  // namespace

void QJRecordContext::Report(Long number, Long severity, std::string_view procedure, const Text& description) const {
    // The line is read at the time of the call, so a problem found after reading has moved on
    // needs ReportAtLine.
    Queue(monitor, number, severity, procedure, monitor->LineNumber(), description);
}

void QJRecordContext::ReportWithoutLine(Long number, Long severity, std::string_view procedure,
                                        const Text& description) const {
    Queue(monitor, number, severity, procedure, -1, description);
}

void QJRecordContext::ReportAtLine(Long number, Long severity, std::string_view procedure, Long line,
                                   const Text& description) const {
    Queue(monitor, number, severity, procedure, line, description);
}

}  // namespace tesl
