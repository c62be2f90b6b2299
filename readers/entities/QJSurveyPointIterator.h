#pragma once
#include <memory>

#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/core/model/SurveyIterator.h>

namespace tesl {

// Hands a list of points to consumers, either as the list stands (walking the owner's list
// itself, so later additions show) or sorted by station along a line. GetItem counts from 0.
class QJSurveyPointIterator final
    : public SurveyIterator<ISurveyPointIterator, ISurveyPoint, 0, IteratorItems::Live> {
public:
    static Ref<QJSurveyPointIterator> Create();

    // Walks the given list itself; no list stands for an empty one.
    void InitPoints(std::shared_ptr<List> points);

    // Walks a new list of the same point objects ordered by their station along the line from
    // start to stop, writing each point's Station (unrounded) and LateralOffset (rounded to 3
    // decimals, the side of the line lost). The points must be QJSurveyPoints (else run-time
    // error 13) and there must be at least one (else 9); a line of zero length raises 6.
    void InitPointsSorted(const List& points, Double startX, Double startY, Double stopX, Double stopY);
};

}  // namespace tesl
