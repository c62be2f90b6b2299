// tessaline-host: drives the library the way the GIS host and its catalog do.
//
//   tessaline-host read FILE...
//
// opens each file through the survey factory and prints its report (see SurveyPrinter). A
// file that cannot be opened or printed is reported and the next one is read; the exit
// status is then 1.
//
//   tessaline-host show FOLDER [--class NAME] [--oid N] [--envelope XMIN,YMIN,XMAX,YMAX]
//   tessaline-host metadata FOLDER NAME [--save]
//   tessaline-host view FILE [--line N] [--find TEXT [--replace TEXT] [--all]] [--save]
//   tessaline-host copy FOLDER NAME TARGETFOLDER [COPYNAME]
//   tessaline-host rename FOLDER NAME NEWNAME
//   tessaline-host delete FOLDER NAME
//
// drive the data source and the catalog's text view (WorkspacePrinter, MetadataCommand,
// TextViewCommand, FileOperationCommand), then print the error log and the reports
// (ClosingSections). A call that fails to the host prints "Failed: " and its description; the
// exit status is 1 then, and when the folder is no workspace, the dataset has no metadata or
// the operation is not offered. A command line of any other form prints the usage and exits
// with 2.
#include <exception>
#include <iostream>
#include <optional>
#include <string_view>

#include <tessaline/core/state/ScopedLogFileName.h>
#include <tessaline/host/ClosingSections.h>
#include <tessaline/host/CommandLine.h>
#include <tessaline/host/FileOperationCommand.h>
#include <tessaline/host/MetadataCommand.h>
#include <tessaline/host/PrintedValues.h>
#include <tessaline/host/PrintingServices.h>
#include <tessaline/host/SurveyPrinter.h>
#include <tessaline/host/TextViewCommand.h>
#include <tessaline/host/WorkspacePrinter.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/readers/ISurveyFactory.h>

namespace tesl {
namespace {

constexpr std::string_view kUsage =
    "usage: tessaline-host read FILE...\n"
    "       tessaline-host show FOLDER [--class NAME] [--oid N] [--envelope XMIN,YMIN,XMAX,YMAX]\n"
    "       tessaline-host metadata FOLDER NAME [--save]\n"
    "       tessaline-host view FILE [--line N] [--find TEXT [--replace TEXT] [--all]] [--save]\n"
    "       tessaline-host copy FOLDER NAME TARGETFOLDER [COPYNAME]\n"
    "       tessaline-host rename FOLDER NAME NEWNAME\n"
    "       tessaline-host delete FOLDER NAME\n";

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

// Runs one data-source command with the host's services, then prints the closing sections.
// The command answers whether it did what was asked.
template <class Command>
int Drive(std::ostream& out, Command&& command) {
    const auto services = PrintingServices::Install();
    bool done = false;
    try {
        done = command();
    } catch (const std::exception& failure) {
        out << "Failed: " << PrintableText(failure.what()) << '\n';
    }
    PrintClosingSections(out, *services);
    out.flush();
    return done ? 0 : 1;
}

// The exit status of a data-source command line; none when it has no such form.
std::optional<int> RunCommand(std::string_view command, const Arguments& arguments, std::ostream& out) {
    if (command == "show") {
        const auto request = ParseShow(arguments);
        if (!request) return std::nullopt;
        return Drive(out, [&] { return WorkspacePrinter(out, *request).Print(); });
    }
    if (command == "metadata") {
        const auto request = ParseMetadata(arguments);
        if (!request) return std::nullopt;
        return Drive(out, [&] { return PrintMetadata(out, *request); });
    }
    if (command == "view") {
        const auto request = ParseView(arguments);
        if (!request) return std::nullopt;
        return Drive(out, [&] {
            ShowTextView(out, *request);
            return true;
        });
    }
    const auto request = ParseFileOperation(command, arguments);
    if (!request) return std::nullopt;
    return Drive(out, [&] { return RunFileOperation(out, *request); });
}

}  // namespace
}  // namespace tesl

int main(int argc, char** argv) {
    if (argc >= 3 && std::string_view(argv[1]) == "read") return tesl::Read(argc - 2, argv + 2, std::cout);
    if (argc >= 2) {
        const tesl::Arguments arguments(argv + 2, argv + argc);
        if (const auto status = tesl::RunCommand(argv[1], arguments, std::cout)) return *status;
    }
    std::cerr << tesl::kUsage;
    return 2;
}
