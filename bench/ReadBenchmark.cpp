// Reads QJ, TXB830 and PRO surveys of 10^4, 10^5 and 10^6 points through the survey factory,
// as a host would open them, and walks every collection of what was read. Reported per
// format and size: points/s, MB/s (of the file) and the peak memory per point of one reading
// in a fresh process. The time per point must not grow with the file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <utility>

#include "bench/PeakMemory.h"
#include "bench/SurveyWalk.h"
#include "bench/SyntheticSurvey.h"
#include <tessaline/core/model/ISurveyErrorQueue.h>
#include <tessaline/readers/SurveyFactory.h>

namespace tesl {
namespace {

using SurveyWriter = SyntheticSurvey (*)(const Text& folder, Long points);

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

    const SyntheticSurvey& Get(SurveyWriter writer, Long points) {
        const auto key = std::make_pair(writer, points);
        auto found = surveys_.find(key);
        if (found == surveys_.end()) found = surveys_.emplace(key, writer(folder_, points)).first;
        return found->second;
    }

private:
    Text folder_;
    std::map<std::pair<SurveyWriter, Long>, SyntheticSurvey> surveys_;
};

SurveyFiles& Files() {
    static SurveyFiles files;
    return files;
}

// The survey as OpenSurveyFile chose its reader by the file's extension.
Ref<ISurvey> Open(ISurveyFactory& factory, const Text& path) {
    return query<ISurvey>(factory.OpenSurveyFile(path).AsObject());
}

// One reading: the opening and the walk over what was read.
SurveyWalk Read(ISurveyFactory& factory, const Text& path) { return WalkSurvey(*Open(factory, path)); }

// Measured once per survey: the framework may call a benchmark several times.
double PeakBytesPerPoint(ISurveyFactory& factory, const SyntheticSurvey& survey) {
    static std::map<Text, double> measured;
    auto found = measured.find(survey.path);
    if (found == measured.end()) {
        const long rise = PeakMemoryRise([&] { benchmark::DoNotOptimize(Read(factory, survey.path)); });
        found = measured.emplace(survey.path, static_cast<double>(rise) / survey.points).first;
    }
    return found->second;
}

// Why a reading of the survey measures something else than a good reading, or empty text.
Text ReadingFault(ISurveyFactory& factory, const SyntheticSurvey& survey) {
    const Ref<ISurvey> check = Open(factory, survey.path);
    const SurveyWalk walk = WalkSurvey(*check);
    // After the walk: a getter may queue problems too.
    if (!check->Errors()->IsEmpty()) return "the survey read with problems: " + check->Errors()->Pop()->Description();
    if (walk.crossSections != survey.crossSections) return "the survey read with the wrong number of cross sections";
    if (walk.points != survey.points) return "the survey read with the wrong number of points";
    return {};
}

void BM_ReadThroughFactory(benchmark::State& state, SurveyWriter writer) {
    const Ref<ISurveyFactory> factory = SurveyFactory::Create();
    const SyntheticSurvey& survey = Files().Get(writer, static_cast<Long>(state.range(0)));
    if (const Text fault = ReadingFault(*factory, survey); !fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }

    const double peakPerPoint = PeakBytesPerPoint(*factory, survey);
    for (auto _ : state) {
        Ref<ISurvey> opened = Open(*factory, survey.path);
        benchmark::DoNotOptimize(WalkSurvey(*opened));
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

BENCHMARK_CAPTURE(BM_ReadThroughFactory, qj, WriteSyntheticQJ)
    ->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadThroughFactory, txb830, WriteSyntheticTXB830)
    ->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadThroughFactory, pro, WriteSyntheticPro)
    ->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tesl

BENCHMARK_MAIN();
