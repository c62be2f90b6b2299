// Reads QJ surveys of 10^4, 10^5 and 10^6 points through the survey factory, as a host
// would open them. Reported per size: points/s, MB/s (of the file) and the peak memory per
// point of one reading in a fresh process. The time per point must not grow with the file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <map>

#include "bench/PeakMemory.h"
#include "bench/SyntheticSurvey.h"
#include "core/model/ICrossSectionIterator.h"
#include "core/model/ISurveyErrorQueue.h"
#include "readers/SurveyFactory.h"

namespace tesl {
namespace {

// The surveys, each written once on first use into one temporary folder, removed at exit.
class SurveyFiles {
public:
    SurveyFiles() {
        Text pattern = (std::filesystem::temp_directory_path() / "tessaline-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) folder_ = pattern;
    }
    ~SurveyFiles() {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

    const SyntheticSurvey& Get(Long points) {
        auto found = surveys_.find(points);
        if (found == surveys_.end()) found = surveys_.emplace(points, WriteSyntheticSurvey(folder_, points)).first;
        return found->second;
    }

private:
    Text folder_;
    std::map<Long, SyntheticSurvey> surveys_;
};

SurveyFiles& Files() {
    static SurveyFiles files;
    return files;
}

Ref<ISurvey> Open(ISurveyFactory& factory, const Text& path) {
    return query<ISurvey>(factory.OpenSurveyFile(path).AsObject());
}

// Measured once per size: the framework may call a benchmark several times.
double PeakBytesPerPoint(ISurveyFactory& factory, const SyntheticSurvey& survey) {
    static std::map<Long, double> measured;
    auto found = measured.find(survey.points);
    if (found == measured.end()) {
        const long rise = PeakMemoryRise([&] { benchmark::DoNotOptimize(Open(factory, survey.path)); });
        found = measured.emplace(survey.points, static_cast<double>(rise) / survey.points).first;
    }
    return found->second;
}

void BM_ReadThroughFactory(benchmark::State& state) {
    const Ref<ISurveyFactory> factory = SurveyFactory::Create();
    const SyntheticSurvey& survey = Files().Get(static_cast<Long>(state.range(0)));

    // A reading that went wrong would measure something else.
    const Ref<ISurvey> check = Open(*factory, survey.path);
    if (!check->Errors()->IsEmpty()) {
        state.SkipWithError(("the survey read with problems: " + check->Errors()->Pop()->Description()).c_str());
        return;
    }
    if (check->CrossSections()->Size() != survey.crossSections) {
        state.SkipWithError("the survey read with the wrong number of cross sections");
        return;
    }

    const double peakPerPoint = PeakBytesPerPoint(*factory, survey);
    for (auto _ : state) {
        Ref<ISurvey> opened = Open(*factory, survey.path);
        benchmark::DoNotOptimize(opened);
        // Releasing the survey is not part of reading it.
        state.PauseTiming();
        opened.reset();
        state.ResumeTiming();
    }
    using benchmark::Counter;
    state.counters["points/s"] = Counter(survey.points, Counter::kIsIterationInvariantRate);
    state.counters["MB/s"] = Counter(static_cast<double>(survey.bytes) / 1e6, Counter::kIsIterationInvariantRate);
    state.counters["peak_B/point"] = Counter(peakPerPoint);
    state.counters["file_MB"] = Counter(static_cast<double>(survey.bytes) / 1e6);
}

BENCHMARK(BM_ReadThroughFactory)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tesl

BENCHMARK_MAIN();
