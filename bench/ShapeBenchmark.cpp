// Reads surveys of 10^4 and 10^5 lines of the shapes that once made reading grow with the
// square of the file (SyntheticLineShapes.h, RingAndDatumSurveys.h) through the survey
// factory, and walks what was read. Ten times the lines must take at most about fifteen times
// as long.
#include <benchmark/benchmark.h>

#include "bench/FactoryReading.h"
#include "bench/RingAndDatumSurveys.h"
#include "bench/SurveyFiles.h"
#include "bench/SurveyWalk.h"
#include "bench/SyntheticLineShapes.h"
#include <tessaline/readers/SurveyFactory.h>

namespace tesl {
namespace {

void BM_ReadShape(benchmark::State& state, SurveyFiles<SyntheticSurvey>::Writer writer) {
    const Ref<ISurveyFactory> factory = SurveyFactory::Create();
    const SyntheticSurvey& written = Files<SyntheticSurvey>().Get(writer, static_cast<Long>(state.range(0)));
    if (const Text fault = ReadingFault(*factory, written); !fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }
    for (auto _ : state) {
        Ref<ISurvey> opened = OpenThroughFactory(*factory, written.path);
        benchmark::DoNotOptimize(WalkSurvey(*opened));
        // Releasing the survey is not part of reading it.
        state.PauseTiming();
        opened.reset();
        state.ResumeTiming();
    }
    using benchmark::Counter;
    state.counters["lines"] = static_cast<double>(state.range(0));
    state.counters["lines/s"] = Counter(static_cast<double>(state.range(0)), Counter::kIsIterationInvariantRate);
    state.counters["file_MB"] = Counter(static_cast<double>(written.bytes) / 1e6);
}

#define SHAPE_BENCHMARK(name, writer) \
    BENCHMARK_CAPTURE(BM_ReadShape, name, writer)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)

SHAPE_BENCHMARK(v_shaped_section, WriteVShapedSection);
SHAPE_BENCHMARK(v_shaped_section_with_baseline, WriteVShapedSectionWithBaseline);
SHAPE_BENCHMARK(profile_past_one_point_baseline, WriteProfilePastOnePointBaseline);
SHAPE_BENCHMARK(section_across_long_baseline, WriteSectionAcrossLongBaseline);
SHAPE_BENCHMARK(sections_along_long_baseline, WriteSectionsAlongLongBaseline);
SHAPE_BENCHMARK(area_long_rings, WriteLongRingArea);
SHAPE_BENCHMARK(txb830_benchmark_datums, WriteBenchmarkUnderChangingDatum);

}  // namespace
}  // namespace tesl
