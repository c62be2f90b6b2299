#pragma once
#include <tessaline/readers/qj/QJSurveyState.h>

namespace tesl {

// A newly declared feature takes the current field book, page, benchmark and gage.
template <class Feature>
void Stamp(Feature& feature, const QJSurveyState& state) {
    feature.put_FieldBook(state.currentFieldBook);
    feature.put_PageNumber(state.currentPage);
    feature.put_Benchmark(state.currentBenchmark);
    feature.put_Gage(state.currentGage);
}

}  // namespace tesl
