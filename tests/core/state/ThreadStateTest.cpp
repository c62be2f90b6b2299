/*
 * Checks that a reset puts the thread state and its services back to their defaults, and that
 * threads do not see each other's state.
 */
#include <tessaline/core/state/ThreadState.h>

#include <gtest/gtest.h>

#include <thread>

#include <tessaline/platform/system/RecordingServices.h>

namespace tesl {
namespace {

TEST(ThreadState, ResetClearsStateAndReinstallsDefaultServices) {
    auto fake = std::make_shared<RecordingServices>();
    InstallServices(fake);
    CurrentThreadState().LastSurveyFileName = "/survey/A.qj";

    ResetThreadState();

    EXPECT_EQ(CurrentThreadState().LastSurveyFileName, "");
    // The test still holds fake, so its address cannot be reused by the newly installed services.
    EXPECT_NE(&CurrentServices(), fake.get());
    auto* recording = dynamic_cast<RecordingServices*>(&CurrentServices());
    ASSERT_NE(recording, nullptr);
    EXPECT_TRUE(recording->DialogTexts().empty());
}

TEST(ThreadState, EachThreadHasItsOwn) {
    ResetThreadState();
    CurrentThreadState().LastSurveyFileName = "/survey/A.qj";
    Text seen = "unset";
    // Joining first makes seen safe to read.
    std::thread([&] { seen = CurrentThreadState().LastSurveyFileName; }).join();
    EXPECT_EQ(seen, "");
    ResetThreadState();
}

}  // namespace
}  // namespace tesl
