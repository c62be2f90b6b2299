/*
 * Table tests for ParseTime and ParseDate. Each parser receives a monitor, a text and a label,
 * returns a Date, and reports problems to the monitor as messages that start with the label. The
 * fixture's recorder collects those messages, so every row checks the result together with the
 * exact messages in order. ParseTime also changes its text argument, which the time rows check as
 * well.
 */
#include <tessaline/core/parse/DateParsers.h>

#include <gtest/gtest.h>

#include <tessaline/core/parse/NoValue.h>
#include <tessaline/platform/automation/DateParts.h>
#include "tests/core/parse/RecordingMonitor.h"

namespace tesl {
namespace {

using Messages = std::vector<Text>;

class DateParsers : public testing::Test {
protected:
    std::shared_ptr<RecordingMonitor> recorder = std::make_shared<RecordingMonitor>();
    // Refers to the same object as recorder: the parsers write through this one and the tests read
    // through the other. It must stay declared after recorder, which initializes it.
    Ref<IMonitor> monitor{recorder};
};

TEST_F(DateParsers, Times) {
    struct Case {
        const char* value;
        // What the caller's text holds after the call, on failure too. Spaces are removed at both
        // ends, but a tab stays, so "\t930" is rejected.
        const char* trimmed;
        Date result;
        Messages messages;
    };
    const Date undefined = UndefinedDate;
    // Without a colon, the last two digits are the minutes: "930" is 9:30, while "960" fails
    // because 60 is no valid minute. A date in front of a time is dropped from the result.
    const Case cases[] = {
        {"930", "930", TimeSerial(9, 30, 0), {}},
        {"1430", "1430", TimeSerial(14, 30, 0), {}},
        {"  0005 ", "0005", TimeSerial(0, 5, 0), {}},
        {"9:30", "9:30", TimeSerial(9, 30, 0), {}},
        {" 14:30:15 ", "14:30:15", TimeSerial(14, 30, 15), {}},
        {"2:30 PM", "2:30 PM", TimeSerial(14, 30, 0), {}},
        {"12/31/2000 9:30", "12/31/2000 9:30", TimeSerial(9, 30, 0), {}},
        {"12345", "12345", undefined, {"Time: Invalid time string : 12345"}},
        {"2400", "2400", undefined, {"Time: Invalid time string : 2400"}},
        {"960", "960", undefined, {"Time: Invalid time string : 960"}},
        {"93", "93", undefined, {"Time: Invalid time string : 93"}},
        {"", "", undefined, {"Time: Invalid time string : "}},
        {"   ", "", undefined, {"Time: Invalid time string : "}},
        {"9 30", "9 30", undefined, {"Time: Invalid time string : 9 30"}},
        {"24:00", "24:00", undefined, {"Time: Invalid time string : 24:00"}},
        {"\t930", "\t930", undefined, {"Time: Invalid time string : \t930"}},
        {"12/31/2000", "12/31/2000", undefined, {"Time: Invalid time string : 12/31/2000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // All rows share one recorder, so messages from the previous row must be cleared.
        recorder->messages.clear();
        Text value = c.value;
        EXPECT_EQ(ParseTime(monitor, value, "Time"), c.result);
        EXPECT_EQ(value, c.trimmed);
        EXPECT_EQ(recorder->messages, c.messages);
    }
}

TEST_F(DateParsers, Dates) {
    struct Case {
        const char* value;
        Date result;
        Messages messages;
    };
    const Date undefined = UndefinedDate;
    // "12/31/2000" gives UndefinedDate with no message, so the result alone does not tell it from
    // a failure; the messages do. An empty text reports two messages, and year 1000 is accepted
    // while 999 is reported as truncated.
    const Case cases[] = {
        {"1/1/05", DateSerial(2005, 1, 1), {}},
        {"12/31/2000", UndefinedDate, {}},
        {" 6/15/1987 ", DateSerial(1987, 6, 15), {}},
        {"2005-03-04", DateSerial(2005, 3, 4), {}},
        {"3/4/2005 14:30", CombineDateTime(DateSerial(2005, 3, 4), TimeSerial(14, 30, 0)), {}},
        {"1/1/1000", DateSerial(1000, 1, 1), {}},
        {"", undefined, {"Date: No value specified for date attribute.", "Date: Invalid Date Value : "}},
        {"1/1/999", undefined, {"Date: Invalid/Truncated Date Value : 1/1/999"}},
        {"9:30", TimeSerial(9, 30, 0), {}},
        {"2/30/2005", undefined, {"Date: Invalid Date Value : 2/30/2005"}},
        {"1/1/050", undefined, {"Date: Invalid Date Value : 1/1/050"}},
        {"yesterday", undefined, {"Date: Invalid Date Value : yesterday"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        recorder->messages.clear();
        EXPECT_EQ(ParseDate(monitor, c.value, "Date"), c.result);
        EXPECT_EQ(recorder->messages, c.messages);
    }
}

}  // namespace
}  // namespace tesl
