#include <tessaline/host/Outcome.h>

#include <algorithm>

#include <tessaline/host/PrintedValues.h>

namespace tesl {

void Outcome::Fail(std::string_view reason) {
    out_ << "Failed: " << reason << '\n';
    ++failures_;
}

std::vector<FiledReport> Outcome::ReportsSince(std::size_t mark) const {
    const std::vector<FiledReport>& reports = services_.Reports();
    return std::vector<FiledReport>(reports.begin() + static_cast<std::ptrdiff_t>(std::min(mark, reports.size())),
                                    reports.end());
}

std::optional<Text> Outcome::ReportedSince(std::size_t mark) const {
    const std::vector<FiledReport>& reports = services_.Reports();
    if (mark >= reports.size()) return std::nullopt;
    return PrintableText(ReportedReason(reports[mark]));
}

Text ReportedReason(const FiledReport& report) {
    // An error report ends with its header block: "Description", CR LF, tab, the error's own
    // description, CR LF, CR LF.
    static constexpr std::string_view kDescription = "\r\nDescription\r\n\t";
    const Text& text = report.text;
    const std::size_t at = text.rfind(kDescription);
    if (at == Text::npos) return text;
    const std::size_t start = at + kDescription.size();
    return text.substr(start, text.find("\r\n", start) - start);
}

std::optional<Text> ReportingProcedure(const FiledReport& report) {
    // The error dialog and the message box both head the stack with "Call Stack Sequence";
    // each procedure line is a tab, the name, a blank and the module.
    static constexpr std::string_view kStack = "Call Stack Sequence";
    static constexpr std::string_view kLineStart = "\r\n\t";
    const Text& text = report.text;
    const std::size_t stack = text.find(kStack);
    if (stack == Text::npos) return std::nullopt;
    const std::size_t line = text.find(kLineStart, stack);
    if (line == Text::npos) return std::nullopt;
    const std::size_t start = line + kLineStart.size();
    const std::size_t end = text.find_first_of(" \r", start);
    if (end == Text::npos || end == start) return std::nullopt;
    return text.substr(start, end - start);
}

}  // namespace tesl
