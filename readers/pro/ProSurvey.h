#pragma once
#include <tessaline/readers/pro/ProProfileCenterline.h>
#include <tessaline/readers/fixedcolumn/FixedColumnSurvey.h>

namespace tesl {

// Reads a PRO profile file (".pro"): the fixed-column header records of the TXB830 format,
// then, from the first line that does not begin with "T" to the end of the file, one data
// block of blank-separated lines that together form a single profile. The whole file is read
// by OpenSurvey; problems in it are queued, never raised.
class ProSurvey final : public FixedColumnSurvey {
public:
    static Ref<ProSurvey> Create();

    // Reads the whole file. A file that cannot be opened, or a "CODES.DAT" beside it that
    // cannot be read, raises to the caller.
    void OpenSurvey(const Text& Filename);

    Ref<ICrossSectionIterator> CrossSections() override;
    // The profile once it has a point; else an empty iterator.
    Ref<IProfileCenterlineIterator> ProfileCenterlines() override;
    Ref<IVerticalControlIterator> VerticalControls() override;
    Ref<IGageIterator> Gages() override;

private:
    // The next header record, or the data block (every line left, each ending in CR LF);
    // empty at the end of the file.
    Text ReadNextRecord();
    void DispatchRecord(const Text& record);
    // One problem per record: a header record's at its line, the data block's at the first
    // of its lines that holds a tab.
    void ReportTab();
    void ReadDataBlock(const Text& block);

    Long pointCounter_ = 0;
    Ref<ProProfileCenterline> profile_ = ProProfileCenterline::Create();
};

}  // namespace tesl
