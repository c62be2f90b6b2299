// Opens the QJ survey of the fetch benchmark as the host does and fetches every row of every
// class, with no "CODES.DAT" beside it, so that every point's code is looked up in the value
// domain CODE: once with the shipped tables, and once with no tables at the configured paths
// (a build tree, or an install whose tables were removed), where every point's lookup fails
// and files its error-log entry. Reported per case and size: points/s. Without the tables it
// should take at most 1.5 times as long as with them.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/FactoryReading.h"
#include "bench/SurveyFiles.h"
#include "bench/SyntheticSurvey.h"
#include "bench/fetch/FetchRows.h"
#include <tessaline/core/reference/ISurveyCoordinateSystemDomain.h>
#include <tessaline/core/reference/ISurveyValueDomain.h>
#include <tessaline/core/state/ThreadState.h>
#include <tessaline/readers/SurveyFactory.h>

namespace tesl {
namespace {

// The fetch benchmark's survey in a folder of its own, without its "CODES.DAT".
SyntheticSurvey WriteSyntheticQJWithoutCodes(const Text& folder, Long points) {
    const Text own = folder + "/without-codes";
    std::filesystem::create_directories(own);
    SyntheticSurvey survey = WriteSyntheticQJ(own, points);
    std::filesystem::remove(own + "/CODES.DAT");
    return survey;
}

// Points the thread's configuration paths at the tables in the folder for as long as it lives,
// and makes the shared tables anew from them; then the thread's paths and tables as they were.
class ConfiguredTables {
public:
    explicit ConfiguredTables(const Text& folder) : saved_(Snapshot()) {
        ThreadState& state = CurrentThreadState();
        state.DomainFilePath = folder + "/DOMAINS.csv";
        state.CoordSysFilePath = folder + "/COORDSYS.csv";
        state.CoordSysPrjPath = folder + "/coordsys";
        state.SharedValueDomain = nullptr;
        state.SharedCoordSysDomain = nullptr;
    }
    ~ConfiguredTables() {
        ThreadState& state = CurrentThreadState();
        state.DomainFilePath = saved_.DomainFilePath;
        state.CoordSysFilePath = saved_.CoordSysFilePath;
        state.CoordSysPrjPath = saved_.CoordSysPrjPath;
        state.SharedValueDomain = saved_.SharedValueDomain;
        state.SharedCoordSysDomain = saved_.SharedCoordSysDomain;
    }
    ConfiguredTables(const ConfiguredTables&) = delete;
    ConfiguredTables& operator=(const ConfiguredTables&) = delete;

private:
    struct Saved {
        Text DomainFilePath;
        Text CoordSysFilePath;
        Text CoordSysPrjPath;
        Ref<ISurveyValueDomain> SharedValueDomain;
        Ref<ISurveyCoordinateSystemDomain> SharedCoordSysDomain;
    };
    static Saved Snapshot() {
        const ThreadState& state = CurrentThreadState();
        return {state.DomainFilePath, state.CoordSysFilePath, state.CoordSysPrjPath, state.SharedValueDomain,
                state.SharedCoordSysDomain};
    }

    Saved saved_;
};

enum class Tables { Shipped, Missing };

void BM_OpenAndFetchTables(benchmark::State& state, Tables tables) {
    const SyntheticSurvey& survey =
        Files<SyntheticSurvey>().Get(WriteSyntheticQJWithoutCodes, static_cast<Long>(state.range(0)));
    const Text folder = tables == Tables::Shipped ? Text(TESSALINE_SHIPPED_TABLES)
                                                  : std::filesystem::path(survey.path).parent_path().string() + "/none";
    const ConfiguredTables configured(folder);
    // Missing tables leave the survey's reading as it was: the lookups' failures go to the log.
    if (const Text fault = ReadingFault(*SurveyFactory::Create(), survey); !fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(OpenAndFetchEveryRow(survey.path));
    using benchmark::Counter;
    state.counters["points/s"] = Counter(survey.points, Counter::kIsIterationInvariantRate);
}

BENCHMARK_CAPTURE(BM_OpenAndFetchTables, shipped, Tables::Shipped)
    ->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndFetchTables, missing, Tables::Missing)
    ->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tesl
