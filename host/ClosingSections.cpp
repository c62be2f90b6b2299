/*
 * Ends a command's report with the error log's entries grouped by file, followed by the reports
 * the printing services hold, all written to the caller's stream.
 */
#include <tessaline/host/ClosingSections.h>

#include <vector>

#include <tessaline/catalogui/ErrorLogEntries.h>
#include <tessaline/host/PrintedValues.h>

namespace tesl {
namespace {

void PrintLog(std::ostream& out) {
    const std::vector<ErrorLogEntry> entries = ErrorLogEntries();
    // The entries come file by file: a file's run ends where the next file's begins.
    std::vector<std::size_t> fileStarts;
    // Only the entry just before is compared, so a file name that came back after another file's
    // entries would open a second run and be counted again in the Log line.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i == 0 || entries[i].fileName != entries[i - 1].fileName) fileStarts.push_back(i);
    }
    out << "Log: " << fileStarts.size() << '\n';
    for (std::size_t f = 0; f < fileStarts.size(); ++f) {
        const std::size_t begin = fileStarts[f];
        // The last run has no successor and ends at the entry count: with starts 0 and 3 and five
        // entries, the runs hold 3 and 2.
        const std::size_t end = f + 1 < fileStarts.size() ? fileStarts[f + 1] : entries.size();
        out << "File: " << QuotedText(entries[begin].fileName) << " Entries: " << end - begin << '\n';
        for (std::size_t i = begin; i < end; ++i) {
            out << entries[i].line << ' ' << QuotedText(entries[i].description) << '\n';
        }
    }
}

void PrintReports(std::ostream& out, const std::vector<FiledReport>& reports) {
    out << "Reports: " << reports.size() << '\n';
    for (const FiledReport& report : reports) {
        if (report.kind == ReportKind::ErrorDialog) {
            out << "Dialog: " << QuotedText(report.text) << '\n';
        } else {
            out << "MessageBox " << QuotedText(report.title) << ": " << QuotedText(report.text) << '\n';
        }
    }
}

}  // namespace

void PrintClosingSections(std::ostream& out, const PrintingServices& services) {
    PrintLog(out);
    PrintReports(out, services.Reports());
}

}  // namespace tesl
