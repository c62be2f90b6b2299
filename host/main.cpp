// tessaline-host: drives the library the way an outside program does.
//
//   tessaline-host read FILE...
//
// opens each file through the survey factory and prints its report (see SurveyPrinter). A
// file that cannot be opened or printed is reported and the next one is read; the exit
// status is then 1. A command line of any other form prints the usage and exits with 2.
#include <exception>
#include <iostream>
#include <string_view>

#include <tessaline/core/state/ScopedLogFileName.h>
#include <tessaline/host/PrintedValues.h>
#include <tessaline/host/PrintingServices.h>
#include <tessaline/host/SurveyPrinter.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/readers/ISurveyFactory.h>

namespace tesl {
namespace {

constexpr std::string_view kUsage = "usage: tessaline-host read FILE...\n";

// Prints one file's report; false when the file could not be opened or fully printed.
bool ReadFile(ISurveyFactory& factory, const Text& fileName, const PrintingServices& services, std::ostream& out) {
    // What the reading and the getters file straight into the error log is this file's.
    const ScopedLogFileName filing(fileName);
    SurveyPrinter printer(out, fileName, services);
    try {
        printer.Opened(factory.OpenSurveyFile(fileName).AsObject());
    } catch (const std::exception& failure) {
        printer.PrintOpenFailed(failure);
        return false;
    }
    try {
        printer.Print();
    } catch (const std::exception& failure) {
        // A getter that raises ends this report where it stands.
        out << "PrintFailed: " << PrintableText(failure.what()) << '\n';
        return false;
    }
    return true;
}

int Read(int fileCount, char** fileNames, std::ostream& out) {
    const auto services = PrintingServices::Install();
    const Ref<ISurveyFactory> factory = query<ISurveyFactory>(CreateObject("Tesl.SurveyFactory"));
    bool allRead = true;
    for (int i = 0; i < fileCount; ++i) {
        if (i > 0) out << '\n';
        allRead = ReadFile(*factory, fileNames[i], *services, out) && allRead;
    }
    out.flush();
    return allRead ? 0 : 1;
}

}  // namespace
}  // namespace tesl

int main(int argc, char** argv) {
    if (argc < 3 || std::string_view(argv[1]) != "read") {
        std::cerr << tesl::kUsage;
        return 2;
    }
    return tesl::Read(argc - 2, argv + 2, std::cout);
}
