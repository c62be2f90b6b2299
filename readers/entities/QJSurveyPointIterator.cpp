/*
 * Supplies an iterator with its list of survey points, either the caller's own shared list or a
 * newly sorted one. Both routes hand the list over with Share before calling Initialize.
 */
#include <tessaline/readers/entities/QJSurveyPointIterator.h>

#include <tessaline/readers/entities/PointsAlongLine.h>

namespace tesl {

Ref<QJSurveyPointIterator> QJSurveyPointIterator::Create() { return MakeRef<QJSurveyPointIterator>(); }

void QJSurveyPointIterator::InitPoints(std::shared_ptr<List> points) {
    Share(std::move(points));
    Initialize();
}

void QJSurveyPointIterator::InitPointsSorted(const List& points, Double startX, Double startY, Double stopX,
                                             Double stopY) {
    Share(SortedAlongLine(points, startX, startY, stopX, stopY));
    Initialize();
}

}  // namespace tesl
