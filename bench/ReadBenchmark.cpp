// Reads QJ, TXB830 and PRO surveys of 10^4, 10^5 and 10^6 points through the survey factory,
// as a host would open them, and walks every collection of what was read. Reported per
// format and size: points/s, MB/s (of the file) and the peak memory per point of one reading
// in a fresh process. The time per point must not grow with the file.
#include <benchmark/benchmark.h>

#include <map>

#include "bench/FactoryReading.h"
#include "bench/PeakMemory.h"
#include "bench/ShippedTables.h"
#include "bench/SurveyFiles.h"
#include "bench/SurveyWalk.h"
#include "bench/SyntheticSurvey.h"
#include <tessaline/readers/SurveyFactory.h>

namespace tesl {
namespace {

using SurveyWriter = SurveyFiles<SyntheticSurvey>::Writer;

// One reading: the opening and the walk over what was read.
SurveyWalk ReadThroughFactory(ISurveyFactory& factory, const Text& path) {
    return WalkSurvey(*OpenThroughFactory(factory, path));
}

// Measured once per survey: the framework may call a benchmark several times.
double ReadPeakBytesPerPoint(ISurveyFactory& factory, const SyntheticSurvey& survey) {
    static std::map<Text, double> measured;
    auto found = measured.find(survey.path);
    if (found == measured.end()) {
        const long rise = PeakMemoryRise([&] { benchmark::DoNotOptimize(ReadThroughFactory(factory, survey.path)); });
        found = measured.emplace(survey.path, static_cast<double>(rise) / survey.points).first;
    }
    return found->second;
}

void BM_ReadThroughFactory(benchmark::State& state, SurveyWriter writer) {
    const Ref<ISurveyFactory> factory = SurveyFactory::Create();
    const SyntheticSurvey& survey = Files<SyntheticSurvey>().Get(writer, static_cast<Long>(state.range(0)));
    if (const Text fault = ReadingFault(*factory, survey); !fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }

    for (auto _ : state) {
        Ref<ISurvey> opened = OpenThroughFactory(*factory, survey.path);
        benchmark::DoNotOptimize(WalkSurvey(*opened));
        // Releasing the survey is not part of reading it.
        state.PauseTiming();
        opened.reset();
        state.ResumeTiming();
    }
    // Measured after the timing: the child it forks leaves this process's pages shared, and the
    // first writes to each of them after it would be timed as reading.
    const double peakPerPoint = ReadPeakBytesPerPoint(*factory, survey);
    using benchmark::Counter;
    state.counters["points/s"] = Counter(survey.points, Counter::kIsIterationInvariantRate);
    state.counters["MB/s"] = Counter(static_cast<double>(survey.bytes) / 1e6, Counter::kIsIterationInvariantRate);
    state.counters["peak_B/point"] = Counter(peakPerPoint);
    state.counters["file_MB"] = Counter(static_cast<double>(survey.bytes) / 1e6);
}

BENCHMARK_CAPTURE(BM_ReadThroughFactory, qj, WriteSyntheticQJ)
    ->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadThroughFactory, txb830, WriteSyntheticTXB830)
    ->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadThroughFactory, pro, WriteSyntheticPro)
    ->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tesl

// Every benchmark reads with the tables a user's install has.
int main(int argc, char** argv) {
    const tesl::ShippedTables tables;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
