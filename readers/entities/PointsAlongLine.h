#pragma once
#include <memory>
#include <vector>

#include <tessaline/readers/entities/QJSurveyPointIterator.h>

namespace tesl {

// A list of points ordered by their station along a line, kept from one request to the next.
// Every request projects the points anew, writing each one's Station (unrounded) and
// LateralOffset (rounded to 3 decimals, the side of the line lost), and sorts again only
// when a station differs from the last request's: the sort's order depends on nothing else.
class PointsAlongLine {
public:
    // A new list of the given points in order of station. The points must be QJSurveyPoints
    // (else run-time error 13) and there must be at least one (else 9); a line of zero length
    // raises 6.
    std::shared_ptr<QJSurveyPointIterator::List> Sorted(const QJSurveyPointIterator::List& points, Double startX,
                                                        Double startY, Double stopX, Double stopY);

private:
    // The stations of the last request, in list order, and the list positions in their order.
    std::vector<Double> stations_;
    std::vector<Long> order_;
};

}  // namespace tesl
