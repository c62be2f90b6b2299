/*
 * Reads a survey file as the host does and checks the report it prints. CheckReading produces the
 * report twice, each time from a fresh state, compares the two texts and then parses the first for
 * its error line numbers. A ComError from opening or printing becomes part of the report, while
 * another standard exception ends the run through Broken.
 */
#include "fuzz/support/HostRead.h"

#include <charconv>
#include <exception>
#include <sstream>
#include <string_view>

#include <tessaline/core/state/ScopedLogFileName.h>
#include <tessaline/host/PrintingServices.h>
#include <tessaline/host/SurveyPrinter.h>
#include <tessaline/platform/automation/ComError.h>
#include <tessaline/readers/SurveyFactory.h>
#include "fuzz/support/Check.h"
#include "fuzz/support/FreshState.h"

namespace tesl::fuzz {
namespace {

void RequireComError(const std::exception& failure, std::string_view when) {
    if (!dynamic_cast<const ComError*>(&failure)) Broken(Text(when) + " raised other than a ComError: " + failure.what());
}

// The line number of each error line under the report's "Errors: n" and "LaterErrors: n".
void CheckErrorLines(const Text& report, Long lineCount) {
    std::istringstream lines(report);
    Text line;
    // Error lines still due under the last title: after "Errors: 2" the next two lines are read as
    // errors and not searched for titles.
    long pending = 0;
    while (std::getline(lines, line)) {
        if (pending > 0) {
            --pending;
            Long number = 0;
            const char* first = line.data() + 2;
            const auto [end, failure] = std::from_chars(first, line.data() + line.size(), number);
            // The number must follow the two-space indent directly, since from_chars skips no
            // blanks. Text after it is ignored, so "  12 text" gives 12.
            Require(line.starts_with("  ") && failure == std::errc{} && end != first, "an error line without a number");
            Require(number == -1 || (number >= 0 && number <= lineCount),
                    "an error's line outside the file: " + line);
            continue;
        }
        for (const std::string_view title : {"Errors: ", "LaterErrors: "}) {
            // Matching at the line's start keeps "LaterErrors: 3" from also counting as "Errors:
            // ".
            if (line.starts_with(title)) pending = std::stol(line.substr(title.size()));
        }
    }
}

}  // namespace

Text ReadAsTheHostPrints(const Text& path) {
    StartFreshState();
    // Installed after the reset, because a fresh state starts with recording services.
    const auto services = PrintingServices::Install();
    const ScopedLogFileName filing(path);
    std::ostringstream out;
    SurveyPrinter printer(out, path, *services);
    try {
        printer.Opened(SurveyFactory::Create()->OpenSurveyFile(path).AsObject());
    } catch (const std::exception& failure) {
        RequireComError(failure, "the opening");
        printer.PrintOpenFailed(failure);
        return out.str();
    }
    try {
        printer.Print();
    } catch (const std::exception& failure) {
        RequireComError(failure, "a getter");
        // What was printed before the failure stays in the report, so both readings must fail at
        // the same point with the same message to compare equal.
        out << "PrintFailed: " << failure.what() << '\n';
    }
    return out.str();
}

void CheckReading(const Text& path, Long lineCount) {
    const Text first = ReadAsTheHostPrints(path);
    const Text second = ReadAsTheHostPrints(path);
    Require(first == second, "two fresh readers print different reports");
    CheckErrorLines(first, lineCount);
}

}  // namespace tesl::fuzz
