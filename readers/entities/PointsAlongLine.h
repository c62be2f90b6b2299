#pragma once
#include <memory>

#include <tessaline/readers/entities/QJSurveyPointIterator.h>

namespace tesl {

// A new list of the given points in order of their station along the line from start to stop,
// writing each point's Station (unrounded) and LateralOffset (rounded to 3 decimals, the side
// of the line lost). The order depends on the stations alone, so sorting on every request
// gives the order that a kept one would. The points must be QJSurveyPoints (else run-time
// error 13) and there must be at least one (else 9); a line of zero length raises 6.
std::shared_ptr<QJSurveyPointIterator::List> SortedAlongLine(const QJSurveyPointIterator::List& points,
                                                             Double startX, Double startY, Double stopX,
                                                             Double stopY);

// The order SortedAlongLine gave when it last wrote these points' stations, from the stations
// as written: for points and a line unchanged since, the same list without projecting again.
std::shared_ptr<QJSurveyPointIterator::List> SortedByWrittenStation(const QJSurveyPointIterator::List& points);

// Whether the stations as written ascend strictly in the list's order, which is then the order
// any sort gives them.
bool InStationOrder(const QJSurveyPointIterator::List& points);

// The writing of SortedAlongLine without the sort: each point's Station and LateralOffset,
// with the same failures.
void ProjectAlongLine(const QJSurveyPointIterator::List& points, Double startX, Double startY, Double stopX,
                      Double stopY);

}  // namespace tesl
