#pragma once
#include <vector>

#include <tessaline/core/model/ICrossSectionIterator.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/core/model/SurveyIterator.h>

namespace tesl {

// The sections of a TXB830 survey that have points. GetItem counts from 0. The list is the
// iterator's own, so later changes to the reader's list do not show.
class TXB830CrossSectionIterator final
    : public SurveyIterator<ICrossSectionIterator, ICrossSection, 0, IteratorItems::Copied> {
public:
    static Ref<TXB830CrossSectionIterator> Create() { return MakeRef<TXB830CrossSectionIterator>(); }

    // Appends, in order, every section whose Points has at least one point.
    template <class Section>
    void InitCrossSections(const std::vector<Ref<Section>>& sections) {
        for (const Ref<Section>& section : sections) {
            if (section->Points()->Size() >= 1) Add(section);
        }
    }
};

}  // namespace tesl
