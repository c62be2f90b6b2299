#pragma once
#include <cstddef>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include <tessaline/host/PrintingServices.h>

namespace tesl {

// Whether a command did every action asked of it. The library reports a refusal in its error
// dialog or a message box and returns normally, or refuses without a word (a copy whose names
// are all taken), so the command finds out itself: from a member's answer, from the files
// afterwards, or from the reports filed while the action ran. Each action refused or failed
// prints "Failed: <reason>" where it happened, and the exit status is then 1.
class Outcome {
public:
    Outcome(std::ostream& out, const PrintingServices& services) : out_(out), services_(services) {}

    // The reason is printable as it stands (PrintableText and QuotedText pieces).
    void Fail(std::string_view reason);
    bool AllDone() const noexcept { return failures_ == 0; }

    // Where the reports stand now, to tell later which were filed by the action in between.
    std::size_t ReportMark() const noexcept { return services_.Reports().size(); }
    // A copy: the reports go on growing while the command acts on what was filed.
    std::vector<FiledReport> ReportsSince(std::size_t mark) const;
    // The reason the first report filed since the mark gives, printable; none when nothing
    // was filed.
    std::optional<Text> ReportedSince(std::size_t mark) const;

private:
    std::ostream& out_;
    const PrintingServices& services_;
    std::size_t failures_ = 0;
};

// The reason a report gives: the description of an error report ("File not found"), else the
// whole text of a message box ("Save was unsuccessful.  Your changes will be discarded.").
Text ReportedReason(const FiledReport& report);

// The procedure whose handler showed an error report, the first of its call stack
// ("GetSurvey"); none for a report that gives no call stack.
std::optional<Text> ReportingProcedure(const FiledReport& report);

}  // namespace tesl
