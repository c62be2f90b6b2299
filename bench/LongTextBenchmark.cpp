// Reads QJ surveys in which one long text of the file meets many records: a miscellaneous
// description of n bytes taken by n shots, and a gage name of n bytes named again by n
// duplicate records. The file grows with n, so time and peak memory must grow with n too,
// not with its square. Reported per shape and number of lines: the peak memory of one
// reading in a fresh process and the size of the file.
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

#include "bench/FactoryReading.h"
#include "bench/PeakMemory.h"
#include "bench/SurveyFiles.h"
#include "bench/SurveyText.h"
#include "bench/SurveyWalk.h"
#include "bench/SyntheticField.h"
#include "bench/SyntheticSurvey.h"
#include <tessaline/core/model/ISurveyErrorQueue.h>
#include <tessaline/readers/SurveyFactory.h>

namespace tesl {
namespace {

// A survey of one shape and what a reading of it must find.
struct LongTextSurvey {
    SyntheticSurvey file;
    Long problems;
};

using LongTextWriter = SurveyFiles<LongTextSurvey>::Writer;

// n bytes of a text that reads as words.
Text LongText(Long bytes) {
    Text text;
    text.reserve(static_cast<std::size_t>(bytes));
    for (Long i = 0; i < bytes; ++i) text += i % 8 == 7 ? ' ' : static_cast<char>('A' + i % 26);
    text.back() = 'Z';
    return text;
}

// One #M record whose description every following shot takes: a shot per line.
LongTextSurvey WriteLongMiscDescription(const Text& folder, Long lines) {
    SurveyText out;
    out.Add("#H00 QJ09");
    out.Add("#H02 5/3/2024");
    out.AddLine("#M01 " + LongText(lines));
    const Long shots = lines - 3;
    for (Long p = 0; p < shots; ++p) {
        out.Add("%d,%.2f,%.2f,%.2f,GS", p + 1, kFirstNorthing + 10.0 * p, kBaselineEasting, 11.5);
    }
    const Text path = folder + "/MISC" + std::to_string(lines) + ".qj";
    out.WriteTo(path);
    WriteCodes(folder);
    return {{path, out.Size(), shots, 0}, 0};
}

// One gage reading, complete, and then records of it that each repeat a value it has already:
// each is a duplicate, whose warning names the gage.
LongTextSurvey WriteLongGageName(const Text& folder, Long lines) {
    SurveyText out;
    out.Add("#H00 QJ09");
    out.Add("#H02 5/3/2024");
    out.AddLine("#G02 " + LongText(lines));
    out.Add("#G03 4.25");
    out.Add("#G04 0800");
    out.Add("#G05 1.10");
    out.Add("#G06 0.40");
    out.Add("#G07 500000.00,3000000.00");
    const char* const duplicates[] = {"#G03 4.30", "#G04 0900", "#G05 1.20", "#G06 0.50", "#G07 500010.00,3000010.00"};
    const Long repeated = lines - 8;
    for (Long i = 0; i < repeated; ++i) out.Add("%s", duplicates[i % std::size(duplicates)]);
    const Text path = folder + "/GAGE" + std::to_string(lines) + ".qj";
    out.WriteTo(path);
    return {{path, out.Size(), 0, 0}, repeated};
}

// One reading: the opening, the walk over what was read and the problems it queued.
Long Read(ISurveyFactory& factory, const Text& path) {
    const Ref<ISurvey> survey = OpenThroughFactory(factory, path);
    benchmark::DoNotOptimize(WalkSurvey(*survey));
    Long problems = 0;
    const Ref<ISurveyErrorQueue> errors = survey->Errors();
    for (; !errors->IsEmpty(); ++problems) benchmark::DoNotOptimize(errors->Pop()->Description());
    return problems;
}

void BM_ReadLongText(benchmark::State& state, LongTextWriter writer) {
    const Ref<ISurveyFactory> factory = SurveyFactory::Create();
    const LongTextSurvey& survey = Files<LongTextSurvey>().Get(writer, static_cast<Long>(state.range(0)));
    const Ref<ISurvey> check = OpenThroughFactory(*factory, survey.file.path);
    if (WalkSurvey(*check).points != survey.file.points) {
        state.SkipWithError("the survey read with the wrong number of points");
        return;
    }
    if (Read(*factory, survey.file.path) != survey.problems) {
        state.SkipWithError("the survey read with the wrong number of problems");
        return;
    }

    const long peak = PeakMemoryRise([&] { benchmark::DoNotOptimize(Read(*factory, survey.file.path)); });
    for (auto _ : state) benchmark::DoNotOptimize(Read(*factory, survey.file.path));
    state.counters["peak_MB"] = benchmark::Counter(static_cast<double>(peak) / 1e6);
    state.counters["file_MB"] = benchmark::Counter(static_cast<double>(survey.file.bytes) / 1e6);
}

BENCHMARK_CAPTURE(BM_ReadLongText, misc_description, WriteLongMiscDescription)
    ->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadLongText, gage_name, WriteLongGageName)
    ->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tesl
