#pragma once
#include <vector>

#include <tessaline/core/model/IGageIterator.h>
#include <tessaline/core/model/SurveyIterator.h>

namespace tesl {

// The gage readings of a survey, copied from its list. GetItem counts from 1.
class QJGageIterator final : public SurveyIterator<IGageIterator, IGage, 1, IteratorItems::Copied> {
public:
    static Ref<QJGageIterator> Create() { return MakeRef<QJGageIterator>(); }

    // Appends the gages in order; the position stays.
    template <class Gage>
    void InitGages(const std::vector<Ref<Gage>>& gages) {
        for (const Ref<Gage>& gage : gages) Add(gage);
    }
};

}  // namespace tesl
