#pragma once
#include <map>
#include <vector>

#include <tessaline/readers/fixedcolumn/FixedColumnSurvey.h>
#include <tessaline/readers/txb830/TXB830CrossSection.h>

namespace tesl {

// Reads a TXB830 survey file (".830"): fixed-column header records, each a line beginning
// with "T", and section blocks, each running from any other line to the first later line
// that holds "9999999". The whole file is read by OpenSurvey; problems in it are queued,
// never raised. Benchmarks and gages are gathered from the sections on every request.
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
    // Appends the item unless an element of the collection equals it; a duplicate is queued
    // as a warning with the message. Equal items share a key made of values that Equals
    // compares, and listed holds the gathered items by key, so the item is compared only with
    // those of its key: a gathering stays linear however many distinct items the sections name.
    template <class Item, class Element, class Key>
    void AddNoDuplicate(std::vector<Ref<Element>>& collection, std::map<Key, std::vector<Ref<Item>>>& listed,
                        const Ref<Item>& item, const Text& message);

    std::vector<Ref<TXB830CrossSection>> sections_;
    Long currentPID_ = 0;
};

}  // namespace tesl
