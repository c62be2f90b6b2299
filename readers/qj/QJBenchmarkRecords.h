#pragma once
#include <tessaline/readers/qj/QJRecordContext.h>

namespace tesl {

// Benchmarks: the vertical control of the survey's elevations. #V01 and #T01 declare a
// benchmark, or take up again one declared earlier under the same name, and make it current;
// the other records fill the current one. A value already given is a duplicate, reported and
// ignored.

// #V: permanent benchmarks; #V09 sets the vertical adjustment of later benchmarks and points.
void DispatchPermanentBenchmarkRecord(const QJRecordContext& context, const Text& code, const Text& text);

// #T: temporary benchmarks.
void DispatchTemporaryBenchmarkRecord(const QJRecordContext& context, const Text& code, const Text& text);

}  // namespace tesl
