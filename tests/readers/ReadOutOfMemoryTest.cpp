// Opens survey files while the allocation of a given number fails, for every number up to the
// opening's last allocation. This test program's operator new is replaced for it: unless a
// test arms it, it allocates as the usual one does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <optional>

#include <tessaline/core/model/ISurvey.h>
#include <tessaline/core/model/ISurveyErrorQueue.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/readers/SurveyFactory.h>
#include "tests/readers/lookup/LookupFixture.h"

namespace {

// Allocations still to succeed before one fails; -1: none fails.
thread_local long allocationsBeforeFailure = -1;
// Once one has failed, every later allocation fails too.
thread_local bool failuresLast = false;
thread_local bool allocationFailed = false;

void* Allocate(std::size_t size) {
    if (allocationsBeforeFailure == 0) {
        allocationFailed = true;
        if (!failuresLast) allocationsBeforeFailure = -1;
        throw std::bad_alloc();
    }
    if (allocationsBeforeFailure > 0) --allocationsBeforeFailure;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* AllocateOrNull(std::size_t size) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace tesl {
namespace {

// How an opening under a failing allocation ended.
struct Outcome {
    bool allocationFailed = false;
    std::optional<Long> raised;        // the number of the ComError raised
    bool otherException = false;       // anything else that left the library
    Ref<ISurveyErrorQueue> errors;     // of what was opened
};

// Opens the file through the survey factory while the allocation after the first `succeeding`
// fails, and, when failuresLast, every later one too.
Outcome OpenFailing(ISurveyFactory& factory, const Text& path, long succeeding, bool last) {
    Outcome outcome;
    Variant opened;
    allocationFailed = false;
    failuresLast = last;
    allocationsBeforeFailure = succeeding;
    try {
        opened = factory.OpenSurveyFile(path);
    } catch (const ComError& error) {
        outcome.raised = error.Number();
    } catch (...) {
        outcome.otherException = true;
    }
    allocationsBeforeFailure = -1;
    outcome.allocationFailed = allocationFailed;
    if (!outcome.raised && !outcome.otherException) {
        const Ref<IObject> object = opened.AsObject();
        if (auto survey = query<ISurvey>(object)) outcome.errors = survey->Errors();
        if (auto traverse = query<ITraverse>(object)) outcome.errors = traverse->Errors();
    }
    return outcome;
}

// The last problem the reading queued, as "line/severity description".
Text LastProblem(const Ref<ISurveyErrorQueue>& errors) {
    Text last = "none";
    while (!errors->IsEmpty()) {
        const Ref<ISurveyError> error = errors->Pop();
        last = std::to_string(error->LineNumber()) + "/" + std::to_string(error->severity()) + " " +
               error->Description();
    }
    return last;
}

struct Format {
    const char* file;
    // A QJ or baseline reading ends with a queued problem; the other readers raise.
    bool queues;
};

const Format kFormats[] = {
    {"qj/realistic/levee-survey.qj", true},
    {"baseline/levee.bl", true},
    {"txb830/readings.830", false},
    {"pro/points.pro", false},
    {"traverse/three-points.27", false},
};

using ReadOutOfMemory = LookupFixture;

TEST_F(ReadOutOfMemory, AFailedAllocationEndsTheReading) {
    const Ref<ISurveyFactory> factory = SurveyFactory::Create();
    for (const Format& format : kFormats) {
        const Text path = Text(TESSALINE_TEST_DATA) + "/" + format.file;
        for (long succeeding = 0;; ++succeeding) {
            const Outcome outcome = OpenFailing(*factory, path, succeeding, false);
            if (!outcome.allocationFailed) break;
            SCOPED_TRACE(std::string(format.file) + ", allocation " + std::to_string(succeeding) + " fails");
            ASSERT_FALSE(outcome.otherException);
            if (outcome.raised) {
                ASSERT_EQ(*outcome.raised, OutOfMemory);
            } else {
                ASSERT_TRUE(format.queues);
                ASSERT_EQ(LastProblem(outcome.errors), "-1/1 Out of memory");
            }
        }
    }
}

TEST_F(ReadOutOfMemory, WhenEvenQueuingFailsTheOpeningRaisesOutOfMemory) {
    const Ref<ISurveyFactory> factory = SurveyFactory::Create();
    for (const Format& format : kFormats) {
        const Text path = Text(TESSALINE_TEST_DATA) + "/" + format.file;
        for (long succeeding = 0;; ++succeeding) {
            const Outcome outcome = OpenFailing(*factory, path, succeeding, true);
            if (!outcome.allocationFailed) break;
            SCOPED_TRACE(std::string(format.file) + ", allocations from " + std::to_string(succeeding) + " fail");
            ASSERT_FALSE(outcome.otherException);
            ASSERT_EQ(outcome.raised, std::optional<Long>(OutOfMemory));
        }
    }
}

}  // namespace
}  // namespace tesl
