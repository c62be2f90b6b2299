#pragma once
#include <iterator>
#include <memory>

#include <tessaline/readers/entities/QJSurveyPointIterator.h>

namespace tesl {

// Gives back the room beyond a feature's stored points once no more are coming, unless an
// iterator shares the list. Not through shrink_to_fit, which would hide running out of memory.
inline void FitPointList(std::shared_ptr<QJSurveyPointIterator::List>& points) {
    if (points.use_count() > 1 || points->capacity() == points->size()) return;
    *points = QJSurveyPointIterator::List(std::make_move_iterator(points->begin()),
                                          std::make_move_iterator(points->end()));
}

}  // namespace tesl
