#pragma once
#include <optional>
#include <vector>

#include <tessaline/readers/fixedcolumn/FixedColumnSurvey.h>
#include <tessaline/readers/txb830/DistinctGathering.h>
#include <tessaline/readers/txb830/TXB830CrossSection.h>

namespace tesl {

// Reads a TXB830 survey file (".830"): fixed-column header records, each a line beginning
// with "T", and section blocks, each running from any other line to the first later line
// that holds "9999999", or up to the A01 record of another section when that line is missing.
// The whole file is read by OpenSurvey; problems in it are queued, never raised. Benchmarks
// and gages are gathered from the sections at the first request.
class TXB830Survey final : public FixedColumnSurvey {
public:
    static Ref<TXB830Survey> Create();

    // Reads the whole file. A file that cannot be opened, or a "CODES.DAT" beside it that
    // cannot be read, raises to the caller.
    void OpenSurvey(const Text& Filename);

    // The id of the next survey point: points are numbered from 0 across the whole file.
    Long CurrentPID() const { return currentPID_; }
    void put_CurrentPID(Long value) { currentPID_ = value; }

    // A new iterator over the sections that have points, in file order.
    Ref<ICrossSectionIterator> CrossSections() override;
    Ref<IProfileCenterlineIterator> ProfileCenterlines() override;
    // The sections' benchmarks, the first of equal ones only. Every duplicate is queued as a
    // warning on every call, at the last line read.
    Ref<IVerticalControlIterator> VerticalControls() override;
    // The sections' gages, the first of equal ones only, with warnings as VerticalControls.
    Ref<IGageIterator> Gages() override;

private:
    // The next header record or section block; empty at the end of the file. A block that
    // the file ends inside is dropped, and that is queued at the block's first line.
    Text ReadNextRecord();
    // The section block that starts with the given line. One that meets the A01 record of
    // another section before its closing line has lost that line: it ends before the record,
    // which starts the next block, so that each section keeps its own points.
    Text ReadBlock(TextLine first);
    // Only a one-line record can be a header record: a block that starts with "T" (an A01
    // record that ended the block before it) is a section block all the same.
    void DispatchRecord(const Text& record);
    // Queues the block just read that ended before another section's A01 record, at the line
    // of that record, once its own lines have been read and reported.
    void ReportUnclosedBlock();
    // Queues the warning once for each duplicate, at the current line.
    void WarnOfDuplicates(Long duplicates, const Text& message);

    std::vector<Ref<TXB830CrossSection>> sections_;
    // The A01 record of another section that ended the last block: the next block starts with it.
    std::optional<TextLine> nextBlockStart_;
    // The section of the block that ended before nextBlockStart_, until it is reported.
    std::optional<Text> unclosedSection_;
    Long currentPID_ = 0;
    // Gathered at the first request: the sections do not change after the reading.
    std::optional<DistinctItems<IVerticalControl>> benchmarks_;
    std::optional<DistinctItems<QJGage>> gages_;
};

}  // namespace tesl
