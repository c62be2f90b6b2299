#pragma once
#include <vector>

#include <tessaline/core/model/ICrossSectionIterator.h>
#include <tessaline/core/model/SurveyIterator.h>

namespace tesl {

// The cross sections of a survey that have points to show. GetItem counts from 0.
// The list is the iterator's own, made anew by each fill, so later changes to the reader's
// list do not show.
class QJCrossSectionIterator final
    : public SurveyIterator<ICrossSectionIterator, ICrossSection, 0, IteratorItems::Live> {
public:
    static Ref<QJCrossSectionIterator> Create();

    // Keeps, in order, the cross sections whose Points is not empty (a range line with length
    // and at least 2 points). Asking for the points stations them as a side effect.
    void InitCrossSections(const std::vector<Ref<ICrossSection>>& crossSections);
};

}  // namespace tesl
