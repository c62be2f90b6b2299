#pragma once
#include <memory>
#include <vector>

#include <tessaline/core/model/IMiscShotPointIterator.h>
#include <tessaline/core/model/SurveyIterator.h>

namespace tesl {

// The miscellaneous shots of a survey. GetItem counts from 0. The list is the iterator's own,
// made anew by each fill, so later changes to the reader's list do not show.
class QJMiscShotPointIterator final
    : public SurveyIterator<IMiscShotPointIterator, IMiscShotPoint, 0, IteratorItems::Live> {
public:
    static Ref<QJMiscShotPointIterator> Create() { return MakeRef<QJMiscShotPointIterator>(); }

    // Keeps every shot, in order, and starts from the first.
    template <class Shot>
    void InitShotPoints(const std::vector<Ref<Shot>>& shots) {
        Share(std::make_shared<List>(shots.begin(), shots.end()));
        Initialize();
    }
};

}  // namespace tesl
