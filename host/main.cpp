// tessaline-host: drives the library the way the GIS host and its catalog do.
//
//   tessaline-host read FILE...
//
// opens each file through the survey factory and prints its report (see SurveyPrinter). A
// file that cannot be opened or printed is reported and the next one is read; the exit
// status is then 1. Command lines are UTF-8, and names and texts on them are typed as the
// host prints them (TypedText).
//
//   tessaline-host show FOLDER [--class NAME] [--oid N] [--envelope XMIN,YMIN,XMAX,YMAX]
//   tessaline-host metadata FOLDER NAME [--save]
//   tessaline-host view FILE [--line N]
//                       [--find TEXT [--match-case] [--whole-word] [--replace TEXT] [--all]] [--save]
//   tessaline-host copy FOLDER NAME TARGETFOLDER [COPYNAME]
//   tessaline-host rename FOLDER NAME NEWNAME
//   tessaline-host delete FOLDER NAME
//
// drive the data source and the catalog's text view (WorkspacePrinter, MetadataCommand,
// TextViewCommand, FileOperationCommand), then print the error log and the reports
// (ClosingSections).
//
// Exit status: 0 when every action asked for was done; 1 when any was refused or failed, each
// with a line "Failed: <reason>" (see Outcome; `read` prints "OpenFailed:" or "PrintFailed:"
// for its file instead); 2 for a command line of any other form, with one line on standard
// error naming the argument and what was expected, then the usage (--help or -h prints the
// usage on standard output and exits with 0: asking for it is no error). A survey read with
// problems is data, not a failure, and so is the warning that the tables' default paths are
// used. A --oid that no row has and a --find that finds nothing are failures: what was asked
// for is not there. An --envelope that holds no row is no failure.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>

#include <tessaline/core/state/ScopedLogFileName.h>
#include <tessaline/host/ClosingSections.h>
#include <tessaline/host/CommandLine.h>
#include <tessaline/host/FileOperationCommand.h>
#include <tessaline/host/MetadataCommand.h>
#include <tessaline/host/Outcome.h>
#include <tessaline/host/PrintedValues.h>
#include <tessaline/host/PrintingServices.h>
#include <tessaline/host/SurveyPrinter.h>
#include <tessaline/host/TextViewCommand.h>
#include <tessaline/host/TypedText.h>
#include <tessaline/host/WorkspacePrinter.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/readers/ISurveyFactory.h>

namespace tesl {
namespace {

constexpr std::string_view kUsage =
    "usage: tessaline-host read FILE...\n"
    "       tessaline-host show FOLDER [--class NAME] [--oid N] [--envelope XMIN,YMIN,XMAX,YMAX]\n"
    "       tessaline-host metadata FOLDER NAME [--save]\n"
    "       tessaline-host view FILE [--line N] [--find TEXT [--match-case] [--whole-word] [--replace TEXT] [--all]]"
    " [--save]\n"
    "       tessaline-host copy FOLDER NAME TARGETFOLDER [COPYNAME]\n"
    "       tessaline-host rename FOLDER NAME NEWNAME\n"
    "       tessaline-host delete FOLDER NAME\n";

// Prints one file's report; false when the file could not be opened or fully printed.
bool ReadFile(ISurveyFactory& factory, const Text& typedName, const PrintingServices& services, std::ostream& out) {
    const Text fileName = PathTypedAs(typedName);
    // What the reading and the getters file straight into the error log is this file's.
    const ScopedLogFileName filing(fileName);
    SurveyPrinter printer(out, fileName, services);
    // The factory tells the reader by the extension before it looks for the file: a file that
    // is not there is said to be so, whatever its name.
    std::error_code error;
    if (std::filesystem::status(fileName, error).type() == std::filesystem::file_type::not_found) {
        printer.PrintOpenFailed(MakeRuntimeError(FileNotFound));
        return false;
    }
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
template <class Command>
int Drive(std::ostream& out, Command&& command) {
    const auto services = PrintingServices::Install();
    Outcome outcome(out, *services);
    try {
        command(outcome);
    } catch (const std::exception& failure) {
        outcome.Fail(PrintableText(failure.what()));
    }
    PrintClosingSections(out, *services);
    out.flush();
    return outcome.AllDone() ? 0 : 1;
}

// The exit status of a command line; raises CommandLineError for one of no such form.
int RunCommand(int argc, char** argv, std::ostream& out) {
    if (argc < 2) throw CommandLineError("expected a command: read, show, metadata, view, copy, rename or delete");
    const std::string_view command = argv[1];
    if (command == "--help" || command == "-h") {
        out << kUsage;
        out.flush();
        return 0;
    }
    if (command == "read") {
        if (argc < 3) throw CommandLineError("read: expected FILE...");
        return Read(argc - 2, argv + 2, out);
    }
    const Arguments arguments(argv + 2, argv + argc);
    // Folders are typed as the host prints them, as file names are.
    if (command == "show") {
        ShowRequest request = ParseShow(arguments);
        request.folder = PathTypedAs(request.folder);
        return Drive(out, [&](Outcome& outcome) { WorkspacePrinter(out, request, outcome).Print(); });
    }
    if (command == "metadata") {
        MetadataRequest request = ParseMetadata(arguments);
        request.folder = PathTypedAs(request.folder);
        return Drive(out, [&](Outcome& outcome) { PrintMetadata(out, request, outcome); });
    }
    if (command == "view") {
        const ViewRequest request = ParseView(arguments);
        return Drive(out, [&](Outcome& outcome) { ShowTextView(out, request, outcome); });
    }
    if (command == "copy" || command == "rename" || command == "delete") {
        FileOperationRequest request = ParseFileOperation(command, arguments);
        request.folder = PathTypedAs(request.folder);
        if (!request.targetFolder.empty()) {
            request.targetFolder = PathTypedAs(request.targetFolder);
        }
        return Drive(out, [&](Outcome& outcome) { RunFileOperation(out, request, outcome); });
    }
    throw CommandLineError(Text(command) + ": not a command; expected read, show, metadata, view, copy, rename or delete");
}

}  // namespace
}  // namespace tesl

int main(int argc, char** argv) {
    try {
        return tesl::RunCommand(argc, argv, std::cout);
    } catch (const tesl::CommandLineError& error) {
        std::cerr << "tessaline-host: " << tesl::PrintableText(error.what()) << '\n' << tesl::kUsage;
        return 2;
    }
}
