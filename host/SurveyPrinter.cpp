/*
 * Prints the text report of one survey or traverse, or of the failure to open it. The constructor
 * notes which reports and log entries exist already, Opened keeps the object and empties its error
 * queue, and Print writes those errors around the object's contents before draining the queue a
 * second time. Opened must therefore have succeeded before Print is called. Both kinds of report
 * end in PrintFiled, which leaves out what the constructor noted.
 */
#include <tessaline/host/SurveyPrinter.h>

#include <utility>

#include <tessaline/core/model/ISurveyErrorQueue.h>
#include <tessaline/catalogui/ErrorLogEntries.h>
#include <tessaline/host/ModelPrinter.h>
#include <tessaline/host/PrintedValues.h>

namespace tesl {

SurveyPrinter::SurveyPrinter(std::ostream& out, Text fileName, const PrintingServices& services)
    : out_(out), fileName_(std::move(fileName)), services_(services), reportsBefore_(services.Reports().size()) {
    // Keys rather than a count, so that old entries are recognised wherever they stand when the
    // log is read again.
    for (const ErrorLogEntry& entry : ErrorLogEntries()) logKeysBefore_.insert(entry.key);
}

void SurveyPrinter::Opened(const Ref<IObject>& opened) {
    survey_ = query<ISurvey>(opened);
    traverse_ = query<ITraverse>(opened);
    // Past this check one of the two is set; DrainErrors and Print rely on it when they use
    // traverse_ for want of survey_.
    if (!survey_ && !traverse_) RaiseRuntimeError(TypeMismatch);
    openingErrors_ = DrainErrors();
}

void SurveyPrinter::Print() {
    ModelPrinter model(out_);
    out_ << "File: " << PrintableText(fileName_) << '\n';
    if (survey_) {
        out_ << "Kind: ISurvey\n";
        model.PrintHeader(*survey_);
        PrintErrors("Errors", openingErrors_);
        model.PrintSections(*survey_);
    } else {
        out_ << "Kind: ITraverse\n";
        model.PrintHeader(*traverse_);
        PrintErrors("Errors", openingErrors_);
        model.PrintSections(*traverse_);
    }
    PrintErrors("LaterErrors", DrainErrors());
    PrintFiled();
}

// There is no object to ask for errors here, so neither error section is printed.
void SurveyPrinter::PrintOpenFailed(const std::exception& failure) {
    out_ << "File: " << PrintableText(fileName_) << '\n';
    out_ << "OpenFailed: " << PrintableText(failure.what()) << '\n';
    PrintFiled();
}

void SurveyPrinter::PrintErrors(const char* title, const std::vector<PrintedError>& errors) {
    out_ << title << ": " << errors.size() << '\n';
    for (const PrintedError& error : errors) {
        out_ << "  " << error.lineNumber << ' ' << error.severity << ' ' << PrintableText(error.description) << '\n';
    }
}

void SurveyPrinter::PrintFiled() {
    const std::vector<FiledReport>& reports = services_.Reports();
    // With 3 reports at construction and 5 now, this prints 2 and the loop lists indexes 3 and 4.
    // The subtraction is unsigned and relies on the list never shrinking.
    out_ << "Reports: " << reports.size() - reportsBefore_ << '\n';
    for (std::size_t i = reportsBefore_; i < reports.size(); ++i) {
        const char* kind = reports[i].kind == ReportKind::ErrorDialog ? "ErrorDialog" : "MessageBox";
        out_ << "  " << kind << ": " << PrintableText(reports[i].text) << '\n';
    }
    std::vector<ErrorLogEntry> entries = ErrorLogEntries();
    std::erase_if(entries, [&](const ErrorLogEntry& entry) { return logKeysBefore_.contains(entry.key); });
    out_ << "Log: " << entries.size() << '\n';
    for (const ErrorLogEntry& entry : entries) {
        out_ << "  " << QuotedText(entry.fileName) << ' ' << PrintableText(entry.text) << '\n';
    }
}

std::vector<PrintedError> SurveyPrinter::DrainErrors() {
    const Ref<ISurveyErrorQueue> queue = survey_ ? survey_->Errors() : traverse_->Errors();
    std::vector<PrintedError> errors;
    while (!queue->IsEmpty()) {
        const Ref<ISurveyError> error = queue->Pop();
        errors.push_back({error->LineNumber(), error->severity(), error->Description()});
    }
    return errors;
}

}  // namespace tesl
