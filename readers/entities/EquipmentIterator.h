#pragma once
#include <memory>
#include <utility>

#include <tessaline/core/model/IEquipmentIterator.h>
#include <tessaline/core/model/SurveyIterator.h>

namespace tesl {

// The equipment of a survey: the survey's own list, shared, so the iterator shows
// what is added to it later. GetItem counts from 0.
class EquipmentIterator final : public SurveyIterator<IEquipmentIterator, IEquipment, 0, IteratorItems::Live> {
public:
    static Ref<EquipmentIterator> Create() { return MakeRef<EquipmentIterator>(); }

    // Walks the given list from now on; the position stays.
    void Init(std::shared_ptr<List> items) { Share(std::move(items)); }
};

}  // namespace tesl
