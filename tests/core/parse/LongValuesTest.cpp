/*
 * Checks that parsers shorten an unreadable value in their messages. The 250-character value must
 * appear as its first 200 characters followed by "...", with each parser's own wording in front.
 * Every case wraps its call in a function taking only the monitor, so parsers with different
 * parameters run through one loop.
 */
#include <gtest/gtest.h>

#include <functional>

#include <tessaline/core/parse/DateParsers.h>
#include <tessaline/core/parse/MeasureParsers.h>
#include <tessaline/core/parse/NumericParsers.h>
#include "tests/core/parse/RecordingMonitor.h"

namespace tesl {
namespace {

// A value that cannot be read, far longer than a message quotes.
const Text kLong = Text(250, 'x');
// How the messages quote it.
const Text kQuoted = Text(200, 'x') + "...";

TEST(LongValues, AParserQuotesAtMost200BytesOfTheValue) {
    struct Case {
        const char* parser;
        std::function<void(const Ref<IMonitor>&)> parse;
        std::vector<Text> messages;
    };
    const Case cases[] = {
        {"ParseDouble", [](const Ref<IMonitor>& m) { ParseDouble(m, kLong, "L"); },
         {"Invalid Numeric Value : " + kQuoted}},
        {"ParseStation", [](const Ref<IMonitor>& m) { ParseStation(m, kLong, "L"); },
         {"Invalid Numeric Value : " + kQuoted}},
        {"ParseTime",
         [](const Ref<IMonitor>& m) {
             // ParseTime writes the trimmed text back to its argument, so it needs a modifiable
             // copy of the constant.
             Text value = kLong;
             ParseTime(m, value, "L");
         },
         {"L: Invalid time string : " + kQuoted}},
        {"ParseDate", [](const Ref<IMonitor>& m) { ParseDate(m, kLong, "L"); }, {"L: Invalid Date Value : " + kQuoted}},
        {"ParseAngle", [](const Ref<IMonitor>& m) { ParseAngle(m, kLong, "L"); },
         {"L: Invalid Angle - angle should be written as three numbers separated by dashes : " + kQuoted}},
        {"ParseCoordinatePair",
         [](const Ref<IMonitor>& m) {
             Text label = "L";
             ParseCoordinatePair(m, kLong, label);
         },
         {"L : " + kQuoted}},
        {"ParseCoordinatePair, a long number",
         [](const Ref<IMonitor>& m) {
             Text label = "L";
             // The first part reads as 1 and the second fails. The expected quote starts with x,
             // so only the failing part is quoted, not the whole pair.
             ParseCoordinatePair(m, "1," + kLong, label);
         },
         {"Invalid Numeric Value : " + kQuoted}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parser);
        auto recorder = std::make_shared<RecordingMonitor>();
        c.parse(Ref<IMonitor>(recorder));
        // Comparing the whole list also rejects a second message for the same value.
        EXPECT_EQ(recorder->messages, c.messages);
    }
}

}  // namespace
}  // namespace tesl
