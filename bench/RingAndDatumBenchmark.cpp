// Reads surveys of 10^4 and 10^5 lines of the shapes in RingAndDatumSurveys.h through the
// survey factory, and walks what was read. Ten times the lines must take about ten times
// the time, not a hundred.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <utility>

#include "bench/RingAndDatumSurveys.h"
#include "bench/SurveyWalk.h"
#include <tessaline/core/model/ISurveyErrorQueue.h>
#include <tessaline/readers/SurveyFactory.h>

namespace tesl {
namespace {

using ShapeWriter = SyntheticSurvey (*)(const Text& folder, Long lines);

// The surveys, each written once on first use into a temporary folder of their own, removed
// at exit.
class ShapeFiles {
public:
    ShapeFiles() {
        Text pattern = (std::filesystem::temp_directory_path() / "tessaline-shapes-XXXXXX").string();
        if (mkdtemp(pattern.data())) folder_ = pattern;
    }
    ~ShapeFiles() {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

    const SyntheticSurvey& Get(ShapeWriter writer, Long lines) {
        const auto key = std::make_pair(writer, lines);
        auto found = surveys_.find(key);
        if (found == surveys_.end()) found = surveys_.emplace(key, writer(folder_, lines)).first;
        return found->second;
    }

private:
    Text folder_;
    std::map<std::pair<ShapeWriter, Long>, SyntheticSurvey> surveys_;
};

ShapeFiles& Files() {
    static ShapeFiles files;
    return files;
}

Ref<ISurvey> Open(ISurveyFactory& factory, const Text& path) {
    return query<ISurvey>(factory.OpenSurveyFile(path).AsObject());
}

// Why a reading of the survey measures something else than a good reading, or empty text.
Text ReadingFault(ISurveyFactory& factory, const SyntheticSurvey& survey) {
    const Ref<ISurvey> check = Open(factory, survey.path);
    const SurveyWalk walk = WalkSurvey(*check);
    if (!check->Errors()->IsEmpty()) return "the survey read with problems: " + check->Errors()->Pop()->Description();
    if (walk.crossSections != survey.crossSections) return "the survey read with the wrong number of cross sections";
    if (walk.points != survey.points) return "the survey read with the wrong number of points";
    return {};
}

void BM_LinesReadThroughFactory(benchmark::State& state, ShapeWriter writer) {
    const Ref<ISurveyFactory> factory = SurveyFactory::Create();
    const SyntheticSurvey& survey = Files().Get(writer, static_cast<Long>(state.range(0)));
    if (const Text fault = ReadingFault(*factory, survey); !fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }
    for (auto _ : state) {
        Ref<ISurvey> opened = Open(*factory, survey.path);
        benchmark::DoNotOptimize(WalkSurvey(*opened));
        state.PauseTiming();
        opened.reset();
        state.ResumeTiming();
    }
    using benchmark::Counter;
    state.counters["lines/s"] = Counter(static_cast<double>(state.range(0)), Counter::kIsIterationInvariantRate);
    state.counters["file_MB"] = Counter(static_cast<double>(survey.bytes) / 1e6);
}

BENCHMARK_CAPTURE(BM_LinesReadThroughFactory, area_long_rings, WriteLongRingArea)
    ->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LinesReadThroughFactory, txb830_benchmark_datums, WriteBenchmarkUnderChangingDatum)
    ->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tesl
