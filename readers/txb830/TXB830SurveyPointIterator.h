#pragma once
#include <memory>
#include <utility>

#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/core/model/SurveyIterator.h>

namespace tesl {

// The points of one TXB830 cross section, walking the section's own list. GetItem counts
// from 0.
class TXB830SurveyPointIterator final
    : public SurveyIterator<ISurveyPointIterator, ISurveyPoint, 0, IteratorItems::Live> {
public:
    static Ref<TXB830SurveyPointIterator> Create() { return MakeRef<TXB830SurveyPointIterator>(); }

    void InitPoints(std::shared_ptr<List> points) { Share(std::move(points)); }
};

}  // namespace tesl
