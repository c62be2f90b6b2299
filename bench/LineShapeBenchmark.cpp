// Reads QJ surveys of 10^4 and 10^5 lines whose geometry is one of the shapes that put the
// stationing to the test (see SyntheticLineShapes.h), through the survey factory, and walks
// what was read. Ten times the lines must take at most about fifteen times as long.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <utility>

#include "bench/SurveyWalk.h"
#include "bench/SyntheticLineShapes.h"
#include <tessaline/core/model/ISurveyErrorQueue.h>
#include <tessaline/readers/SurveyFactory.h>

namespace tesl {
namespace {

using ShapeWriter = SyntheticSurvey (*)(const Text& folder, Long lines);

// The surveys, each written once on first use into one temporary folder, removed at exit.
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
Text ReadingFault(ISurveyFactory& factory, const SyntheticSurvey& written) {
    const Ref<ISurvey> check = Open(factory, written.path);
    const SurveyWalk walk = WalkSurvey(*check);
    if (!check->Errors()->IsEmpty()) return "the survey read with problems: " + check->Errors()->Pop()->Description();
    if (walk.crossSections != written.crossSections) return "the survey read with the wrong number of cross sections";
    if (walk.points != written.points) return "the survey read with the wrong number of points";
    return {};
}

void BM_ReadShape(benchmark::State& state, ShapeWriter writer) {
    const Ref<ISurveyFactory> factory = SurveyFactory::Create();
    const SyntheticSurvey& written = Files().Get(writer, static_cast<Long>(state.range(0)));
    if (const Text fault = ReadingFault(*factory, written); !fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }
    for (auto _ : state) {
        Ref<ISurvey> opened = Open(*factory, written.path);
        benchmark::DoNotOptimize(WalkSurvey(*opened));
        // Releasing the survey is not part of reading it.
        state.PauseTiming();
        opened.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(state.range(0));
}

#define SHAPE_BENCHMARK(name, writer) \
    BENCHMARK_CAPTURE(BM_ReadShape, name, writer)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)

SHAPE_BENCHMARK(v_shaped_section, WriteVShapedSection);
SHAPE_BENCHMARK(v_shaped_section_with_baseline, WriteVShapedSectionWithBaseline);
SHAPE_BENCHMARK(profile_past_one_point_baseline, WriteProfilePastOnePointBaseline);
SHAPE_BENCHMARK(section_across_long_baseline, WriteSectionAcrossLongBaseline);
SHAPE_BENCHMARK(sections_along_long_baseline, WriteSectionsAlongLongBaseline);

}  // namespace
}  // namespace tesl
