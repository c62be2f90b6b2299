/*
 * Drives a timer by hand: Elapse passes simulated time and the handler counts the events. Time
 * short of a full interval carries over to the next Elapse, until enabling or a new interval
 * discards it.
 */
#include <tessaline/platform/controls/Timer.h>

#include <gtest/gtest.h>

#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        timer.put_Interval(250);
        timer.OnTimer([this] { ++fired; });
    }

    Timer timer;
    int fired = 0;
};

TEST_F(TimerTest, FiresOncePerFullIntervalWhileEnabled) {
    timer.Elapse(1000);
    EXPECT_EQ(fired, 0);  // not enabled

    timer.put_Enabled(true);
    timer.Elapse(249);
    EXPECT_EQ(fired, 0);
    timer.Elapse(1);
    EXPECT_EQ(fired, 1);
    // 600 holds two intervals of 250, with 100 left over.
    timer.Elapse(600);
    EXPECT_EQ(fired, 3);
    timer.Elapse(150);  // 100 left over from before, and 150 more
    EXPECT_EQ(fired, 4);
}

TEST_F(TimerTest, EnablingOrChangingTheIntervalStartsAfresh) {
    timer.put_Enabled(true);
    timer.Elapse(200);
    // Drops the 200 already elapsed; kept, it would make 400 with the next step and fire.
    timer.put_Enabled(true);
    timer.Elapse(200);
    EXPECT_EQ(fired, 0);
    timer.put_Interval(300);
    timer.Elapse(299);
    EXPECT_EQ(fired, 0);
    timer.Elapse(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, AHandlerThatStopsTheTimerEndsTheEvents) {
    timer.OnTimer([this] {
        ++fired;
        timer.put_Enabled(false);
    });
    timer.put_Enabled(true);
    // 40 intervals fit in here, so Enabled has to be looked at again after each event.
    timer.Elapse(10000);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer.Enabled());
}

TEST_F(TimerTest, IntervalZeroNeverFiresAndNegativeValuesAreRefused) {
    timer.put_Interval(0);
    timer.put_Enabled(true);
    timer.Elapse(10000);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(ErrorNumberOf([&] { timer.put_Interval(-1); }), 5);
    EXPECT_EQ(ErrorNumberOf([&] { timer.Elapse(-1); }), 5);
}

}  // namespace
}  // namespace tesl
