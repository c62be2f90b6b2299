#pragma once
#include <optional>
#include <tuple>

#include <tessaline/readers/entities/QJGage.h>
#include <tessaline/readers/entities/QJVerticalControl.h>

namespace tesl {

// Every value that QJVerticalControl::Equals compares: two benchmarks are equal exactly when
// their keys are (doubles and dates compared exactly, so -0.0 and 0.0 make one key).
using BenchmarkKey = std::tuple<Text, Text, Text, Text, Text, Text, Double, Double, Date, Double, Double>;

// Every value that QJGage::Equals compares, the benchmark only by whether there is one: equal
// gages have equal keys, and gages without benchmarks are equal exactly when their keys are.
using GageKey = std::tuple<Text, Text, Text, Text, Text, Double, Double, Date, Double, Double, bool>;

// No key when a compared double or date is NaN: such an item equals nothing, not even itself.
std::optional<BenchmarkKey> EqualsKeyOf(QJVerticalControl& benchmark);
std::optional<GageKey> EqualsKeyOf(QJGage& gage);

}  // namespace tesl
