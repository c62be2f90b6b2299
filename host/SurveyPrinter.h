#pragma once
#include <exception>
#include <ostream>
#include <unordered_set>
#include <vector>

#include <tessaline/core/model/ISurvey.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/host/PrintingServices.h>

namespace tesl {

// One error as it was queued.
struct PrintedError {
    Long lineNumber;
    Long severity;
    Text description;
};

// The host's report of one survey or traverse file, printed in UTF-8:
//
//   File: <the name given>
//   Kind: ISurvey | ITraverse
//   <the header members, "Name: value">
//   Errors: <count>               what the reader queued while opening
//   <the collections>             (see ModelPrinter)
//   LaterErrors: <count>          what the getters queued while printing
//   Reports: <count>              error-dialog texts and message-box prompts
//   Log: <count>                  new error-log entries
//
// Errors print as "<line> <severity> <description>", reports as "ErrorDialog: <text>" or
// "MessageBox: <prompt>", log entries as "<quoted file> <entry text>", each on one line at
// two spaces. Reports and log entries are the ones filed after the printer was made.
class SurveyPrinter {
public:
    // Make it before opening the file, so that what the opening files is told apart.
    SurveyPrinter(std::ostream& out, Text fileName, const PrintingServices& services);

    // Call right after opening, before anything else reads the object: takes what the reader
    // queued off its queue. Raises run-time error 13 for an object that is neither an
    // ISurvey nor an ITraverse.
    void Opened(const Ref<IObject>& opened);
    // Prints the whole report of the opened file.
    void Print();
    // Prints the report of a file that could not be opened: its name, "OpenFailed: " and the
    // error's description, then the reports and log entries.
    void PrintOpenFailed(const std::exception& failure);

private:
    void PrintErrors(const char* title, const std::vector<PrintedError>& errors);
    void PrintFiled();
    std::vector<PrintedError> DrainErrors();

    std::ostream& out_;
    Text fileName_;
    const PrintingServices& services_;
    std::size_t reportsBefore_;
    std::unordered_set<Text> logKeysBefore_;
    Ref<ISurvey> survey_;
    Ref<ITraverse> traverse_;
    std::vector<PrintedError> openingErrors_;
};

}  // namespace tesl
