#pragma once
#include <memory>
#include <utility>

#include <tessaline/core/model/ICrewMemberIterator.h>
#include <tessaline/core/model/SurveyIterator.h>

namespace tesl {

// The crew members of a survey: the survey's own list, shared, so the iterator shows
// what is added to it later. GetItem counts from 0.
class CrewMemberIterator final : public SurveyIterator<ICrewMemberIterator, ICrewMember, 0, IteratorItems::Live> {
public:
    static Ref<CrewMemberIterator> Create() { return MakeRef<CrewMemberIterator>(); }

    // Walks the given list from now on; the position stays.
    void Init(std::shared_ptr<List> items) { Share(std::move(items)); }
};

}  // namespace tesl
