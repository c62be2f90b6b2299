// Gathers the benchmarks and gage readings of a TXB830 survey whose every section reads a
// benchmark and a gage that one neighbouring section reads too, so that half of them are
// duplicates and the rest all differ. Only the gathering is timed (the survey's first
// VerticalControls and Gages), not the reading. Reported per number of sections: sections/s,
// which must not fall as the survey grows: comparing every item with all those gathered before
// it took tens of seconds at 10^4 sections.
#include <benchmark/benchmark.h>

#include <tessaline/core/model/IGageIterator.h>
#include <tessaline/core/model/IVerticalControlIterator.h>
#include <tessaline/readers/txb830/TXB830Survey.h>
#include "bench/FixedColumnLine.h"
#include "bench/SurveyFiles.h"
#include "bench/SurveyText.h"
#include "bench/SyntheticSurvey.h"

namespace tesl {
namespace {

// Each section is an A02 line reading benchmark "BM n" and gage "RCL01" at n, for n = the
// section's number halved, and the line that closes the section.
SyntheticSurvey WriteNeighboursReadings(const Text& folder, Long sections) {
    SurveyText out;
    for (Long i = 0; i < sections; ++i) {
        const int reading = static_cast<int>(i / 2);
        out.AddLine(FixedColumnLine()
                        .At(1, "XS0001")
                        .At(9, "A02")
                        .At(13, "TBM:")
                        .At(18, "BM %d", reading)
                        .At(54, "10.000")
                        .At(71, "RCL01")
                        .At(86, "%7d", reading)
                        .At(101, "03/15/2004")
                        .At(120, "0900")
                        .Line());
        out.AddLine("XS0001  D09 9999999");
    }
    const Text path = folder + "/readings" + std::to_string(sections) + ".830";
    out.WriteTo(path);
    return {path, out.Size(), 0, sections};
}

void BM_GatherDistinctReadings(benchmark::State& state) {
    const Long sections = static_cast<Long>(state.range(0));
    const SyntheticSurvey& survey = Files<SyntheticSurvey>().Get(WriteNeighboursReadings, sections);
    Ref<TXB830Survey> opened;
    for (auto _ : state) {
        state.PauseTiming();
        opened = TXB830Survey::Create();
        opened->OpenSurvey(survey.path);
        state.ResumeTiming();
        const Long benchmarks = opened->VerticalControls()->Size();
        const Long gages = opened->Gages()->Size();
        if (benchmarks != sections / 2 || gages != sections / 2) {
            state.SkipWithError("the survey gathered the wrong number of benchmarks or gages");
            return;
        }
    }
    using benchmark::Counter;
    state.counters["sections/s"] = Counter(sections, Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_GatherDistinctReadings)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tesl
