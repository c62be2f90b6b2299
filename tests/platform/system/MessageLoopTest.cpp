/*
 * Drives a message loop whose clock is a plain counter: Wait moves it forward and runs what falls
 * due on the way, while DoEvents runs what is due now and leaves it alone. Messages append to a
 * shared log, so one string shows both order and times.
 */
#include <tessaline/platform/system/MessageLoop.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

class MessageLoopTest : public ::testing::Test {
protected:
    // A message that logs its name and the loop's time when it runs.
    std::function<void()> Logs(const std::string& name) {
        return [this, name] { log += name + "@" + std::to_string(loop.Now()) + " "; };
    }

    MessageLoop loop;
    std::string log;
};

TEST_F(MessageLoopTest, DoEventsRunsWhatIsDueOnceAndLetsNoTimePass) {
    loop.PostAfter(10, Logs("later"));
    loop.Post(Logs("a"));
    loop.Post([this] {
        log += "b ";
        loop.Post(Logs("posted-meanwhile"));
    });
    loop.DoEvents();
    EXPECT_EQ(log, "a@0 b ");
    EXPECT_EQ(loop.Now(), 0);
    // Left are "later", due at 10, and the message posted during the call, which waits for the
    // next DoEvents.
    EXPECT_EQ(loop.PendingCount(), 2u);

    loop.DoEvents();
    EXPECT_EQ(log, "a@0 b posted-meanwhile@0 ");
}

TEST_F(MessageLoopTest, WaitRunsEachMessageAtItsTimeInOrder) {
    loop.PostAfter(300, Logs("c"));
    loop.PostAfter(100, Logs("a"));
    loop.PostAfter(100, [this] {
        log += "b@" + std::to_string(loop.Now()) + " ";
        loop.PostAfter(50, Logs("d"));   // falls inside the wait
        loop.PostAfter(900, Logs("e"));  // falls after it
    });
    loop.Wait(400);
    EXPECT_EQ(log, "a@100 b@100 d@150 c@300 ");
    EXPECT_EQ(loop.Now(), 400);
    // The clock stands at 400, so this wait ends at 1000, just when "e" (100 + 900) is due: the
    // end is included.
    loop.Wait(600);
    EXPECT_EQ(log, "a@100 b@100 d@150 c@300 e@1000 ");
}

TEST_F(MessageLoopTest, AMessageMayWaitInsideAWait) {
    loop.PostAfter(10, [this] { loop.Wait(100); });
    loop.PostAfter(50, Logs("inner"));
    loop.Wait(20);
    EXPECT_EQ(log, "inner@50 ");
    // The message at 10 waits until 110 and runs "inner" at 50. The outer wait's end, 20, has then
    // passed, and the clock does not go back.
    EXPECT_EQ(loop.Now(), 110);  // the inner wait took its time
}

TEST_F(MessageLoopTest, NegativeTimeIsRefused) {
    EXPECT_EQ(ErrorNumberOf([&] { loop.Wait(-1); }), 5);
    EXPECT_EQ(ErrorNumberOf([&] { loop.PostAfter(-1, Logs("x")); }), 5);
    EXPECT_EQ(loop.PendingCount(), 0u);
}

TEST(CurrentMessageLoop, BelongsToItsThreadAndResetsToTimeZero) {
    ResetMessageLoop();
    CurrentMessageLoop().Wait(5);
    EXPECT_EQ(CurrentMessageLoop().Now(), 5);
    std::int64_t other = -1;
    // Joining before the read makes the other thread's result visible here.
    std::thread([&] { other = CurrentMessageLoop().Now(); }).join();
    EXPECT_EQ(other, 0);
    ResetMessageLoop();
    EXPECT_EQ(CurrentMessageLoop().Now(), 0);
}

}  // namespace
}  // namespace tesl
