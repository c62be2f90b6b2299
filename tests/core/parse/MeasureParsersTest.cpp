/*
 * Runs the station, angle and coordinate-pair parsers over tables of input text and checks both
 * the returned number and the exact messages sent to the monitor. The fixture supplies a recording
 * monitor, and each table loop clears its list before parsing so that messages from one row cannot
 * leak into the next. Results are compared with exact equality, so the expected values depend on
 * the arithmetic the parsers use.
 */
#include <tessaline/core/parse/MeasureParsers.h>

#include <gtest/gtest.h>

#include <tessaline/core/parse/NoValue.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include "tests/core/parse/RecordingMonitor.h"
#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

using Messages = std::vector<Text>;

class MeasureParsers : public testing::Test {
protected:
    // Both members refer to one object: the parsers report through monitor and the tests read
    // recorder. This one must stay declared first because monitor is initialized from it.
    std::shared_ptr<RecordingMonitor> recorder = std::make_shared<RecordingMonitor>();
    Ref<IMonitor> monitor{recorder};
};

TEST_F(MeasureParsers, Stations) {
    struct Case {
        const char* value;
        Double result;
        Messages messages;
    };
    // Station marks are dropped before the number is read: "12+50.5" becomes 1250.5, "1+2+3.00"
    // becomes 123, and the message for "12+5x" quotes 125x. An = is accepted like a +.
    const Case cases[] = {
        {"12+50.00", 1250.0, {}},
        {"12+50.5", 1250.5, {}},
        {"1+00", 100.0, {}},
        {" 1 + 25.30 ", 125.3, {}},
        {"1=00", 100.0, {}},
        {"-0+50", -50.0, {}},
        {".00", UndefinedValue, {"Sta: No value specified for numeric attribute.", "Invalid Numeric Value : "}},
        {"1+2+3.00", 123.0, {}},
        {"12+5x", UndefinedValue, {"Invalid Numeric Value : 125x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        recorder->messages.clear();
        EXPECT_EQ(ParseStation(monitor, c.value, "Sta"), c.result);
        EXPECT_EQ(recorder->messages, c.messages);
    }
}

TEST_F(MeasureParsers, Angles) {
    const Text invalid = "Az: Invalid Angle - angle should be written as three numbers separated by dashes : ";
    struct Case {
        const char* value;
        Double result;
        Messages messages;
    };
    // The parts combine as d + m/60 + s/3600, so 10-30-36 gives 10.5 + 0.01 = 10.51. Blanks go
    // first, which is why "1 0-30" is quoted as 10-30. A rejected angle returns 0.0, while an
    // unreadable third and last part counts as UndefinedValue seconds.
    const Case cases[] = {
        {"10-30-00", 10.5, {}},
        {" 10 - 30 - 36 ", 10.51, {}},
        {"10-30-00-99", 10.5, {}},
        {"359-59-59.5", 359.0 + 59.0 / 60.0 + 59.5 / 3600.0, {}},
        {"", 0.0, {"Az: No value specified for angular attribute."}},
        {"   ", 0.0, {"Az: No value specified for angular attribute."}},
        {"10-30", 0.0, {invalid + "10-30"}},
        {"1 0-30", 0.0, {invalid + "10-30"}},
        {"-10-30-00", 0.0, {invalid + "-10-30-00"}},
        {"10-x-00", 0.0, {invalid + "10-x-00"}},
        {"10-30-x-00", 0.0, {invalid + "10-30-x-00"}},
        {"1E400-30-00", 0.0, {invalid + "1E400-30-00"}},
        {"10-30-00-x", 10.5, {}},
        {"10-30-x", 10.5 + UndefinedValue / 3600.0, {"Invalid Numeric Value : x"}},
        {"10-30-", 10.5 + UndefinedValue / 3600.0,
         {"Az: No value specified for numeric attribute.", "Invalid Numeric Value : "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        recorder->messages.clear();
        EXPECT_EQ(ParseAngle(monitor, c.value, "Az"), c.result);
        EXPECT_EQ(recorder->messages, c.messages);
    }
}

TEST_F(MeasureParsers, AnAngleBeyondTheDoubleRangeRaisesOverflow) {
    // Each number fits a Double alone, but 1.79E308 + 9E307/60 is about 1.805E308, above the limit
    // of about 1.798E308. The error reaches the caller and no message is recorded.
    EXPECT_EQ(ErrorNumberOf([&] { ParseAngle(monitor, "1.79E308-9E307-0", "Az"); }), Overflow);
    EXPECT_TRUE(recorder->messages.empty());
}

TEST_F(MeasureParsers, CoordinatePairs) {
    struct Case {
        const char* text;
        Double element0;
        Double element1;
        Messages messages;
    };
    // Element 0 is the second number in the text and element 1 the first. A comma takes precedence
    // over blanks as separator: "1,2 3" splits into 1 and "2 3", and the latter is not a number.
    const Case cases[] = {
        {"100.5,200.25", 200.25, 100.5, {}},
        {"100.5, 200.25", 200.25, 100.5, {}},
        {"  100.5    200.25  ", 200.25, 100.5, {}},
        {"100.5", UndefinedValue, UndefinedValue, {"XY : 100.5"}},
        {"1,2,3", UndefinedValue, UndefinedValue, {"XY : 1,2,3"}},
        {"1 2 3", UndefinedValue, UndefinedValue, {"XY : 1 2 3"}},
        {"", UndefinedValue, UndefinedValue, {"XY : "}},
        {"1,2 3", UndefinedValue, 1.0, {"Invalid Numeric Value : 2 3"}},
        {"a,", UndefinedValue, UndefinedValue,
         {"Invalid Numeric Value : a", "XY : a,: No value specified for numeric attribute.",
          "Invalid Numeric Value : "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        recorder->messages.clear();
        // The parser appends the text to the caller's label, so each row needs a fresh one. The
        // "a," row shows the extended label already serving as the attribute name in a message.
        Text label = "XY";
        auto pair = ParseCoordinatePair(monitor, c.text, label);
        EXPECT_EQ(pair[0], c.element0);
        EXPECT_EQ(pair[1], c.element1);
        EXPECT_EQ(label, Text("XY : ") + c.text);
        EXPECT_EQ(recorder->messages, c.messages);
    }
}

}  // namespace
}  // namespace tesl
