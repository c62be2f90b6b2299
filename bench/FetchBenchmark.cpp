// Opens QJ surveys as the GIS host does (workspace factory, workspace of the folder, dataset
// by name) and fetches every row of every class with every field: the read benchmark's own
// surveys, and surveys written as river crews write theirs. Reported per size: points/s and
// the peak memory per point and per byte of the file of one opening and fetch in a fresh
// process. Compared with the QJ reading of the same size, the time tells what fetching costs
// beyond reading.
#include <benchmark/benchmark.h>

#include <map>

#include "bench/FactoryReading.h"
#include "bench/PeakMemory.h"
#include "bench/SurveyFiles.h"
#include "bench/SyntheticSurvey.h"
#include "bench/fetch/FetchRows.h"
#include <tessaline/readers/SurveyFactory.h>

namespace tesl {
namespace {

// Measured once per survey: the framework may call a benchmark several times.
double PeakBytesPerPoint(const SyntheticSurvey& survey) {
    static std::map<Text, double> measured;
    auto found = measured.find(survey.path);
    if (found == measured.end()) {
        const long rise = PeakMemoryRise([&] { benchmark::DoNotOptimize(OpenAndFetchEveryRow(survey.path)); });
        found = measured.emplace(survey.path, static_cast<double>(rise) / survey.points).first;
    }
    return found->second;
}

void BM_OpenAndFetch(benchmark::State& state, SurveyFiles<SyntheticSurvey>::Writer writer) {
    const SyntheticSurvey& survey = Files<SyntheticSurvey>().Get(writer, static_cast<Long>(state.range(0)));
    if (const Text fault = ReadingFault(*SurveyFactory::Create(), survey); !fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(OpenAndFetchEveryRow(survey.path));
    // After the timing, as for reading: the child it forks would make the next writes slower.
    const double peakPerPoint = PeakBytesPerPoint(survey);
    using benchmark::Counter;
    state.counters["points/s"] = Counter(survey.points, Counter::kIsIterationInvariantRate);
    state.counters["peak_B/point"] = Counter(peakPerPoint);
    state.counters["peak_B/byte"] = Counter(peakPerPoint * survey.points / static_cast<double>(survey.bytes));
    state.counters["file_MB"] = Counter(static_cast<double>(survey.bytes) / 1e6);
}

// The benchmark's own survey, and one written as river crews write theirs.
BENCHMARK_CAPTURE(BM_OpenAndFetch, bench, WriteSyntheticQJ)
    ->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndFetch, crew, WriteCrewQJ)
    ->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tesl
