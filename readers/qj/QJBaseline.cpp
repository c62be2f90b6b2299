/*
 * Presents an inner QJSurvey as a traverse: the constructor makes that reader, and TraversePoints
 * wraps the baseline points it gathered in a new iterator.
 */
#include <tessaline/readers/qj/QJBaseline.h>

#include <tessaline/readers/traverse/ZKVTraversePointIterator.h>

namespace tesl {

Ref<QJBaseline> QJBaseline::Create(NamedBaseline named) { return MakeRef<QJBaseline>(named); }

QJBaseline::QJBaseline(NamedBaseline named) : survey_(QJSurvey::Create(named)) {}

Ref<ITraversePointIterator> QJBaseline::TraversePoints() {
    auto points = ZKVTraversePointIterator::Create();
    points->InitTraversePoints(survey_->BaselinePoints());
    return points;
}

}  // namespace tesl
