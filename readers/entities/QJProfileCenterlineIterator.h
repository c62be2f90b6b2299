#pragma once
#include <memory>
#include <utility>
#include <vector>

#include <tessaline/core/model/IProfileCenterlineIterator.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/core/model/SurveyIterator.h>

namespace tesl {

// The profiles of a survey that have points. GetItem counts from 0. The list is the iterator's
// own, made anew by each fill, so later changes to the reader's list do not show.
class QJProfileCenterlineIterator final
    : public SurveyIterator<IProfileCenterlineIterator, IProfileCenterline, 0, IteratorItems::Live> {
public:
    static Ref<QJProfileCenterlineIterator> Create() { return MakeRef<QJProfileCenterlineIterator>(); }

    // Keeps, in order, every profile with at least one point, and starts from the first.
    template <class Profile>
    void InitProfile(const std::vector<Ref<Profile>>& profiles) {
        auto shown = std::make_shared<List>();
        for (const Ref<Profile>& profile : profiles) {
            if (profile->Points()->Size() >= 1) shown->push_back(profile);
        }
        Share(std::move(shown));
        Initialize();
    }
};

}  // namespace tesl
