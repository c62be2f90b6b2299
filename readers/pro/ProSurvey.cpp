/*
 * Reads a PRO file in one pass: OpenSurvey resets the state, then alternates ReadNextRecord and
 * DispatchRecord until an empty record ends the loop. Header records go to the inherited header
 * reader; the data block goes to ReadDataBlock, which fills profile_. The line number is shared by
 * these steps and must be that of the line in hand, because problems are reported at it.
 */
#include <tessaline/readers/pro/ProSurvey.h>

#include <optional>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/ReadingFailure.h>
#include <tessaline/core/errors/Severity.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/core/text/StringBuilder.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/readers/entities/QJCrossSectionIterator.h>
#include <tessaline/readers/entities/QJGageIterator.h>
#include <tessaline/readers/entities/QJVerticalControlIterator.h>
#include <tessaline/readers/pro/ProProfileCenterlineIterator.h>
#include <tessaline/readers/fixedcolumn/BlockLines.h>

namespace tesl {
namespace {

const Text kSource = "Tesl.ProSurvey.DispatchRecord";
// A T04 record needs more than this many characters.
constexpr std::size_t kT04Length = 50;

}  // namespace

Ref<ProSurvey> ProSurvey::Create() { return MakeRef<ProSurvey>(); }

void ProSurvey::OpenSurvey(const Text& Filename) {
    RunReading([&] {
        pointCounter_ = 0;
        put_LineNumber(0);
        // Replaced before BeginReading, which can raise, so that after a failed open no points of
        // an earlier file remain. An iterator given out earlier keeps the old profile.
        profile_ = ProProfileCenterline::Create();
        BeginReading(Filename, "Tesl.ProSurvey.OpenSurvey");
        for (Text record = ReadNextRecord(); !record.empty(); record = ReadNextRecord()) DispatchRecord(record);
    });
}

Text ProSurvey::ReadNextRecord() {
    std::optional<TextLine> line = File().NextLine();
    if (!line) return {};
    // Counts a header line, or just the first line of the data block; ReadDataBlock counts the
    // rest. After three header lines the block starts at 4, and its second line becomes 5.
    put_LineNumber(LineNumber() + 1);
    if (line->text.starts_with('T')) return line->text;
    StringBuilder block;
    // Takes every line left, even one beginning with "T". A blank line also starts the block, and
    // its line end keeps the record from being empty and stopping the loop in OpenSurvey.
    for (; line; line = File().NextLine()) block.Append(line->text, kBlockLineEnd);
    return block.ToString();
}

void ProSurvey::DispatchRecord(const Text& record) {
    const Text trimmed = WithoutTrailingBlanks(record);
    if (!trimmed.starts_with('T')) {
        ReadDataBlock(trimmed);
        return;
    }
    if (trimmed.find('\t') != Text::npos) ReportTab();
    if (!ReadHeaderRecord(trimmed, kSource) && trimmed.starts_with("T04") && trimmed.size() <= kT04Length) {
        ReportError(kErrInvalidHeaderRecord, SeverityError, kSource,
                    "Header record T04 must contain at least 50 characters");
    }
}

void ProSurvey::ReadDataBlock(const Text& block) {
    const Ref<IMonitor> monitor(shared_from_this());
    bool firstLine = true;
    bool tabReported = false;
    for (const Text& line : SplitBlockLines(block)) {
        // The first line keeps the number it was read under.
        if (!firstLine) put_LineNumber(LineNumber() + 1);
        firstLine = false;
        // Once for the block, at a line the user can open and find the tab on.
        if (!tabReported && line.find('\t') != Text::npos) {
            ReportTab();
            tabReported = true;
        }
        // Blank lines are skipped but still counted in the line number. The id advances only when
        // a point was added: a good, a bad and a good line give ids 0 and 1.
        if (!TrimBlanks(line).empty() && profile_->AddPointFromLine(monitor, pointCounter_, line, CodeDictionary())) {
            ++pointCounter_;
        }
    }
}

void ProSurvey::ReportTab() { ReportError(kErrTabInProFile, SeverityError, kSource, "PRO files may not tabs."); }

Ref<ICrossSectionIterator> ProSurvey::CrossSections() { return QJCrossSectionIterator::Create(); }

Ref<IProfileCenterlineIterator> ProSurvey::ProfileCenterlines() {
    auto profiles = ProProfileCenterlineIterator::Create();
    if (profile_->Points()->Size() >= 1) profiles->InitProfile(profile_);
    return profiles;
}

Ref<IVerticalControlIterator> ProSurvey::VerticalControls() { return QJVerticalControlIterator::Create(); }

Ref<IGageIterator> ProSurvey::Gages() { return QJGageIterator::Create(); }

}  // namespace tesl
