#pragma once
#include <string_view>

#include <tessaline/core/model/IMonitor.h>
#include <tessaline/readers/qj/QJSurveyState.h>

namespace tesl {

// What the record procedures of a QJ reader work on: the reader's state, and the reader itself
// as the monitor that the parsers and entities report through and that knows the file, the
// current line and the error queue.
struct QJRecordContext {
    QJSurveyState& state;
    Ref<IMonitor> monitor;

    // Queues a numbered problem at the current line. The procedure names the source
    // ("Tesl.QJSurvey." and the procedure), which the queue does not keep.
    void Report(Long number, Long severity, std::string_view procedure, const Text& description) const;
    // The same for a problem not tied to a line (line -1).
    void ReportWithoutLine(Long number, Long severity, std::string_view procedure, const Text& description) const;
    // The same at a line of its own, such as the line a feature was declared on.
    void ReportAtLine(Long number, Long severity, std::string_view procedure, Long line,
                      const Text& description) const;

    // A weak reference to the reader, for the objects that keep it.
    std::weak_ptr<IMonitor> WeakMonitor() const { return monitor.weak(); }
};

}  // namespace tesl
