#pragma once
#include <optional>
#include <vector>

#include <tessaline/readers/fixedcolumn/FixedColumnSurvey.h>
#include <tessaline/readers/txb830/DistinctGathering.h>
#include <tessaline/readers/txb830/TXB830CrossSection.h>

namespace tesl {

// Reads a TXB830 survey file (".830"): fixed-column header records, each a line beginning
// with "T", and section blocks, each running from any other line to the first later line
// that holds "9999999". The whole file is read by OpenSurvey; problems in it are queued,
// never raised. Benchmarks and gages are gathered from the sections at the first request.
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
    void DispatchRecord(const Text& record);
    // Queues the warning once for each duplicate, at the current line.
    void WarnOfDuplicates(Long duplicates, const Text& message);

    std::vector<Ref<TXB830CrossSection>> sections_;
    Long currentPID_ = 0;
    // Gathered at the first request: the sections do not change after the reading.
    std::optional<DistinctItems<IVerticalControl>> benchmarks_;
    std::optional<DistinctItems<QJGage>> gages_;
};

}  // namespace tesl
