/*
 * Checks which file name log entries carry: the override of the current thread while a guard is
 * alive, otherwise the name of the file opened last. The tests write the thread state directly and
 * read the result through LogEntryFileName, so the fixture resets that state before and after each
 * test.
 */
#include <tessaline/core/state/ScopedLogFileName.h>

#include <gtest/gtest.h>

#include <tessaline/core/state/ThreadState.h>

namespace tesl {
namespace {

class ScopedLogFileNameTest : public ::testing::Test {
protected:
    void SetUp() override { ResetThreadState(); }
    void TearDown() override { ResetThreadState(); }
};

TEST_F(ScopedLogFileNameTest, WithoutAGuardEntriesNameTheFileOpenedLast) {
    EXPECT_EQ(LogEntryFileName(), "");
    CurrentThreadState().LastSurveyFileName = "/svy/last.qj";
    EXPECT_EQ(LogEntryFileName(), "/svy/last.qj");
}

TEST_F(ScopedLogFileNameTest, GuardsNestAndEachEndRestoresTheNameItReplaced) {
    CurrentThreadState().LastSurveyFileName = "/svy/last.qj";
    {
        ScopedLogFileName outer("/svy/a.qj");
        EXPECT_EQ(LogEntryFileName(), "/svy/a.qj");
        {
            ScopedLogFileName inner("/svy/b.qj");
            EXPECT_EQ(LogEntryFileName(), "/svy/b.qj");
        }
        EXPECT_EQ(LogEntryFileName(), "/svy/a.qj");
        // The file opened last keeps its own meaning meanwhile.
        EXPECT_EQ(CurrentThreadState().LastSurveyFileName, "/svy/last.qj");
    }
    EXPECT_EQ(LogEntryFileName(), "/svy/last.qj");
    // An absent override, not merely a matching name, shows that the outer guard put back the
    // state it found.
    EXPECT_FALSE(CurrentThreadState().LogFileNameOverride.has_value());
}

TEST_F(ScopedLogFileNameTest, AnEmptyNameIsAnOverrideToo) {
    CurrentThreadState().LastSurveyFileName = "/svy/last.qj";
    ScopedLogFileName guard("");
    // Falling back would give /svy/last.qj, so the presence of the override decides, not its text.
    EXPECT_EQ(LogEntryFileName(), "");
}

TEST_F(ScopedLogFileNameTest, TheGuardEndsWhenAFailureLeavesItsScope) {
    try {
        ScopedLogFileName guard("/svy/a.qj");
        // Unwinding destroys the guard before the handler is entered.
        throw std::runtime_error("reading failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(CurrentThreadState().LogFileNameOverride.has_value());
}

}  // namespace
}  // namespace tesl
