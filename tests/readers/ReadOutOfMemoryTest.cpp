// Opens survey files while the allocation of a given number fails, for every number up to the
// opening's last allocation. This test program's operator new is replaced for it: only the
// allocations of an opening proper are counted, and unless a test picks one to fail, it
// allocates as the usual one does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include <tessaline/core/model/ISurvey.h>
#include <tessaline/core/model/ISurveyErrorQueue.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/core/reference/SurveyValueDomain.h>
#include <tessaline/core/state/ThreadState.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/system/ErrorDialog.h>
#include <tessaline/platform/system/Services.h>
#include <tessaline/readers/SurveyFactory.h>
#include <tessaline/readers/qj/QJBaseline.h>
#include <tessaline/readers/qj/QJSurvey.h>
#include "tests/platform/automation/FailingAllocation.h"
#include "tests/readers/lookup/LookupFixture.h"

namespace tesl {
namespace {

Ref<ISurveyErrorQueue> ErrorsOf(const Ref<IObject>& opened) {
    if (auto survey = query<ISurvey>(opened)) return survey->Errors();
    return query<ITraverse>(opened)->Errors();
}

// A way into a QJ or baseline reading: makes what it needs, opens the file with Counted, and
// gives the error queue of what it opened.
struct WayIn {
    const char* name;
    const char* file;
    Ref<ISurveyErrorQueue> (*open)(const Text& path);
};

// A survey file that names an existing baseline file, so its reading reads that file as well,
// and a baseline file read on its own.
constexpr const char* kSurvey = "levee.qj";
constexpr const char* kBaseline = "levee.bl";

// Through the factory's method that chooses the reader by the file's extension.
Ref<ISurveyErrorQueue> ByFileType(const Text& path) {
    const Ref<SurveyFactory> factory = SurveyFactory::Create();
    return ErrorsOf(Counted([&] { return factory->OpenSurveyFile(path); }).AsObject());
}

// Through one of the factory's methods that return the reader itself.
template <auto Open>
Ref<ISurveyErrorQueue> ByMember(const Text& path) {
    const Ref<SurveyFactory> factory = SurveyFactory::Create();
    return Counted([&] { return ((*factory).*Open)(path); })->Errors();
}

// Through the reader's own open, the reader made beforehand.
template <class Reader>
Ref<ISurveyErrorQueue> ByOwnOpen(const Text& path) {
    const Ref<Reader> reader = Reader::Create();
    Counted([&] { reader->OpenSurvey(path); });
    return reader->Errors();
}

const WayIn kWaysIn[] = {
    {"factory by file type, survey", kSurvey, ByFileType},
    {"factory by file type, baseline", kBaseline, ByFileType},
    {"factory's traverse member, baseline", kBaseline, ByMember<&SurveyFactory::OpenTraverseFile>},
    {"factory's QJ member", kSurvey, ByMember<&SurveyFactory::OpenQJSurveyFile>},
    {"factory's baseline member", kBaseline, ByMember<&SurveyFactory::OpenBaselineFile>},
    {"the survey's own open", kSurvey, ByOwnOpen<QJSurvey>},
    {"a baseline file alone", kBaseline, ByOwnOpen<QJBaseline>},
};

// How an opening under a failing allocation ended.
struct Outcome {
    bool allocationFailed = false;
    std::optional<Long> raised;     // the number of the ComError raised
    bool otherException = false;    // anything else that left the library
    Ref<ISurveyErrorQueue> errors;  // of what was opened
};

// Opens the file while the counted allocation numbered `fails` fails (none for -1) and, when
// `last`, every later one too.
template <class Open>
Outcome OpenFailing(Open&& open, long fails, bool last) {
    Outcome outcome;
    counted = 0;
    failing = fails;
    failuresLast = last;
    allocationFailed = false;
    try {
        outcome.errors = std::forward<Open>(open)();
    } catch (const ComError& error) {
        outcome.raised = error.Number();
    } catch (...) {
        outcome.otherException = true;
    }
    failing = -1;
    outcome.allocationFailed = allocationFailed;
    return outcome;
}

// The number of allocations of the opening, none failing.
template <class Open>
long AllocationsOf(Open&& open) {
    const Outcome outcome = OpenFailing(std::forward<Open>(open), -1, false);
    EXPECT_TRUE(outcome.errors) << "the opening failed without a failing allocation";
    return counted;
}

// The problems the reading queued, as "line/severity description", oldest first.
std::vector<Text> Problems(const Ref<ISurveyErrorQueue>& errors) {
    std::vector<Text> problems;
    while (!errors->IsEmpty()) {
        const Ref<ISurveyError> error = errors->Pop();
        problems.push_back(std::to_string(error->LineNumber()) + "/" + std::to_string(error->severity()) + " " +
                           error->Description());
    }
    return problems;
}

// Whether a reading that ran out of memory ended there: the problems of the whole reading
// up to that point, then -200010 "Out of memory" at line -1 with severity 1.
::testing::AssertionResult EndsWithOutOfMemory(std::vector<Text> problems, const std::vector<Text>& whole) {
    const auto quoted = [&] {
        Text all;
        for (const Text& problem : problems) all += " \"" + problem + "\"";
        return all;
    };
    if (problems.empty() || problems.back() != "-1/1 Out of memory") {
        return ::testing::AssertionFailure() << "the last problem is no -1/1 Out of memory:" << quoted();
    }
    problems.pop_back();
    if (problems.size() > whole.size() || !std::equal(problems.begin(), problems.end(), whole.begin())) {
        return ::testing::AssertionFailure() << "the reading went on past its failure:" << quoted();
    }
    return ::testing::AssertionSuccess();
}

class ReadOutOfMemory : public LookupFixture {
protected:
    void SetUp() override {
        LookupFixture::SetUp();
        const Text data = Text(TESSALINE_TEST_DATA) + "/";
        folder.Write(kSurvey, ReadFixture(data + "qj/realistic/levee-survey.qj"));
        folder.Write("BDA.BL", ReadFixture(data + "qj/realistic/BDA.BL"));
        folder.Write("CODES.DAT", ReadFixture(data + "qj/realistic/CODES.DAT"));
        folder.Write(kBaseline, ReadFixture(data + "baseline/levee.bl"));
        // Twins of the files, as long in name and without content.
        folder.Write("empty.qj", "");
        folder.Write("empty.bl", "");
        // Made before any opening, so that every opening allocates alike.
        CurrentThreadState().SharedValueDomain = SurveyValueDomain::Create();
        CurrentErrorLog();
    }

    static Text ReadFixture(const Text& path) {
        std::ifstream in(path, std::ios::binary);
        return Text(std::istreambuf_iterator<char>(in), {});
    }

    Text Twin(const char* file) const { return folder.Path(Text("empty") + std::filesystem::path(file).extension().string()); }

    ScratchFolder folder;
};

// Services that note how many allocations an opening had made when it first asked whether a
// survey's baseline file exists, and when it asked next: between the two, the survey reads
// the baseline file for the first time.
class BaselineWatch final : public Services {
public:
    explicit BaselineWatch(const char* baselineName) : suffix_(Text("/") + baselineName) {}

    Boolean FileExists(const Text& path) override {
        if (path.ends_with(suffix_)) {
            if (first < 0) {
                first = counted;
            } else if (second < 0) {
                second = counted;
            }
        }
        return Services::FileExists(path);
    }
    MsgBoxResult MessageBox(const Text&, Long, const Text&) override { return vbOK; }
    void Beep() override {}

    long first = -1;
    long second = -1;

protected:
    Ref<IErrorDialog> CreateErrorDialog() override { return ErrorDialog::Create(); }

private:
    Text suffix_;
};

// Where an opening's failing allocation falls, and so what the opening must give.
enum class Phase { BeforeUpdate, Update, BaselineInSurvey };

const char* NameOf(Phase phase) {
    switch (phase) {
        case Phase::BeforeUpdate:
            return "before the update";
        case Phase::Update:
            return "in the update";
        default:
            return "in the survey's reading of its baseline file";
    }
}

// What an opening allocates before the reader's update (making the reader, loading the custom
// codes, opening the file) does not depend on the file's content, and the update of an empty
// file allocates nothing: the allocations of opening the empty twin are exactly those before
// the update. Running out of memory there raises 7 from the open. In the update the reading
// ends with -200010 "Out of memory" (line -1, severity 1) queued on what the open returns. A
// survey's reading of its baseline file passes the failure on: the survey's reading ends with
// it queued on the survey.
TEST_F(ReadOutOfMemory, EachWayInRaisesBeforeTheUpdateAndQueuesInIt) {
    const auto watch = std::make_shared<BaselineWatch>("BDA.BL");
    InstallServices(watch);
    for (const WayIn& way : kWaysIn) {
        const Text path = folder.Path(way.file);
        const long beforeUpdate = AllocationsOf([&] { return way.open(Twin(way.file)); });
        watch->first = watch->second = -1;
        const Outcome whole = OpenFailing([&] { return way.open(path); }, -1, false);
        ASSERT_TRUE(whole.errors) << way.name;
        const long total = counted;
        const std::vector<Text> problems = Problems(whole.errors);
        const bool readsBaseline = way.file == std::string_view(kSurvey);
        ASSERT_EQ(readsBaseline, watch->first >= 0) << way.name;
        ASSERT_LT(beforeUpdate, readsBaseline ? watch->first : total) << way.name;
        if (readsBaseline) {
            ASSERT_LT(watch->first, watch->second) << way.name;
        }

        std::map<Phase, long> failures;
        for (long fails = 0; fails < total; ++fails) {
            const Phase phase = fails < beforeUpdate                                          ? Phase::BeforeUpdate
                                : readsBaseline && fails >= watch->first && fails < watch->second ? Phase::BaselineInSurvey
                                                                                              : Phase::Update;
            ++failures[phase];
            SCOPED_TRACE(Text(way.name) + ", allocation " + std::to_string(fails) + " of " + std::to_string(total) +
                         " fails " + NameOf(phase));
            const Outcome outcome = OpenFailing([&] { return way.open(path); }, fails, false);
            ASSERT_TRUE(outcome.allocationFailed);
            ASSERT_FALSE(outcome.otherException);
            if (phase == Phase::BeforeUpdate) {
                ASSERT_EQ(outcome.raised, std::optional<Long>(OutOfMemory));
            } else {
                ASSERT_EQ(outcome.raised, std::nullopt);
                ASSERT_TRUE(EndsWithOutOfMemory(Problems(outcome.errors), problems));
            }
        }
        EXPECT_EQ(failures.size(), readsBaseline ? 3u : 2u) << way.name;
    }
}

// The other readers queue the failure of a line, but not running out of memory: anywhere in
// their opening, even inside a line, it raises 7 from the open.
TEST_F(ReadOutOfMemory, TheOtherReadersRaiseOutOfMemory) {
    for (const char* file : {"txb830/readings.830", "pro/points.pro", "traverse/three-points.27"}) {
        const Text path = Text(TESSALINE_TEST_DATA) + "/" + file;
        const auto open = [&] { return ByFileType(path); };
        const long total = AllocationsOf(open);
        for (long fails = 0; fails < total; ++fails) {
            SCOPED_TRACE(Text(file) + ", allocation " + std::to_string(fails) + " fails");
            const Outcome outcome = OpenFailing(open, fails, false);
            ASSERT_TRUE(outcome.allocationFailed);
            ASSERT_FALSE(outcome.otherException);
            ASSERT_EQ(outcome.raised, std::optional<Long>(OutOfMemory));
        }
    }
}

TEST_F(ReadOutOfMemory, WhenEvenQueuingFailsTheOpeningRaisesOutOfMemory) {
    for (const WayIn& way : kWaysIn) {
        const Text path = folder.Path(way.file);
        const long total = AllocationsOf([&] { return way.open(path); });
        for (long fails = 0; fails < total; ++fails) {
            SCOPED_TRACE(Text(way.name) + ", allocations from " + std::to_string(fails) + " fail");
            const Outcome outcome = OpenFailing([&] { return way.open(path); }, fails, true);
            ASSERT_TRUE(outcome.allocationFailed);
            ASSERT_FALSE(outcome.otherException);
            ASSERT_EQ(outcome.raised, std::optional<Long>(OutOfMemory));
        }
    }
}

}  // namespace
}  // namespace tesl
