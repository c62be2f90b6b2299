#pragma once
#include <vector>

#include <tessaline/core/model/IAreaRingIterator.h>
#include <tessaline/core/model/SurveyIterator.h>

namespace tesl {

// Rings of an area, in the order given. GetItem counts from 0. The list is the iterator's
// own, made anew by each fill. Every member runs under the common handler (top level, error
// dialog): an index out of range is reported and gives no object.
class QJAreaRingIterator final : public SurveyIterator<IAreaRingIterator, IAreaRing, 0, IteratorItems::Live> {
    using Base = SurveyIterator<IAreaRingIterator, IAreaRing, 0, IteratorItems::Live>;

public:
    static Ref<QJAreaRingIterator> Create();

    void Initialize() override;
    Ref<IAreaRing> GetNext() override;
    Ref<IAreaRing> GetItem(const Long& Index) override;
    Long Size() override;

    // Every ring of the given list, in order; the cursor stays where it is.
    void InitRings(const std::vector<Ref<IAreaRing>>& rings);
};

}  // namespace tesl
