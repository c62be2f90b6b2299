#pragma once
#include <memory>
#include <vector>

#include <tessaline/core/model/ITraversePointIterator.h>
#include <tessaline/core/model/SurveyIterator.h>

namespace tesl {

using TraversePointList = std::vector<Ref<ITraversePoint>>;

// The points of a traverse or a baseline, counted from 0. It shares its owner's point list,
// which no longer changes once the file is read, so the list lives as long as any iterator.
class ZKVTraversePointIterator final
    : public SurveyIterator<ITraversePointIterator, ITraversePoint, 0, IteratorItems::Live> {
public:
    // An empty iterator until filled.
    static Ref<ZKVTraversePointIterator> Create() { return MakeRef<ZKVTraversePointIterator>(); }

    void InitTraversePoints(std::shared_ptr<TraversePointList> points) { Share(std::move(points)); }
};

}  // namespace tesl
