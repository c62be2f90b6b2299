#pragma once
#include <vector>

#include <tessaline/core/model/ISurveyAreaIterator.h>
#include <tessaline/core/model/SurveyIterator.h>

namespace tesl {

// The areas of a survey whose exterior ring has a point. GetItem counts from 0. The list is
// the iterator's own, made anew by each fill, so later changes to the reader's list do not
// show. Every member runs under the common handler (top level, error dialog): an index out
// of range is reported and gives no object.
class QJSurveyAreaIterator final
    : public SurveyIterator<ISurveyAreaIterator, ISurveyArea, 0, IteratorItems::Live> {
    using Base = SurveyIterator<ISurveyAreaIterator, ISurveyArea, 0, IteratorItems::Live>;

public:
    static Ref<QJSurveyAreaIterator> Create();

    void Initialize() override;
    Ref<ISurveyArea> GetNext() override;
    Ref<ISurveyArea> GetItem(const Long& Index) override;
    Long Size() override;

    // Keeps, in order, the areas whose exterior ring has at least one point; the cursor stays
    // where it is.
    void InitAreas(const std::vector<Ref<ISurveyArea>>& areas);
};

}  // namespace tesl
