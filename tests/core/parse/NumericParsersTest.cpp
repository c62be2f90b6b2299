/*
 * Checks the plain number parsers, the marker values they return when no number can be read, and
 * the messages that go with them. Each table row is parsed through the fixture's recording monitor
 * after its list has been cleared. A last test passes an empty monitor reference to show when the
 * parsers really need one.
 */
#include <tessaline/core/parse/NumericParsers.h>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include <tessaline/core/parse/NoValue.h>
#include "tests/core/parse/RecordingMonitor.h"

namespace tesl {
namespace {

using Messages = std::vector<Text>;

TEST(NoValue, MarkersHoldTheirExactValues) {
    // The comparison is on bits, so even a change in the last binary digit of the marker fails
    // here.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(UndefinedValue), 0x3F1A36E2EB1C432Dull);
    EXPECT_EQ(UndefinedId, 9999999);
    EXPECT_EQ(UndefinedDate.serial, 36891.0);
}

class NumericParsers : public testing::Test {
protected:
    std::shared_ptr<RecordingMonitor> recorder = std::make_shared<RecordingMonitor>();
    Ref<IMonitor> monitor{recorder};
};

TEST_F(NumericParsers, Doubles) {
    struct Case {
        const char* value;
        Double result;
        Messages messages;
    };
    // The number 0.0001 equals UndefinedValue, so only the absence of a message tells it from a
    // failed parse. Surrounding blanks are accepted but a tab is not, and a number beyond the
    // Double range is reported as invalid, not raised as an error.
    const Case cases[] = {
        {"12.5", 12.5, {}},
        {" -3.25 ", -3.25, {}},
        {"1.5E3", 1500.0, {}},
        {".5", 0.5, {}},
        {"0.0001", UndefinedValue, {}},
        {"", UndefinedValue, {"Elev: No value specified for numeric attribute.", "Invalid Numeric Value : "}},
        {"1.2.3", UndefinedValue, {"Invalid Numeric Value : 1.2.3"}},
        {"   ", UndefinedValue, {"Invalid Numeric Value :    "}},
        {"\t5", UndefinedValue, {"Invalid Numeric Value : \t5"}},
        {"1e999", UndefinedValue, {"Invalid Numeric Value : 1e999"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        recorder->messages.clear();
        EXPECT_EQ(ParseDouble(monitor, c.value, "Elev"), c.result);
        EXPECT_EQ(recorder->messages, c.messages);
    }
}

TEST_F(NumericParsers, Longs) {
    const Text overflow = "Code: Numeric overflow. (Integer values are limited to 9 digits or less).";
    struct Case {
        const char* value;
        Long result;
        Messages messages;
    };
    // The nine-character limit applies to the untrimmed text: "   42     " has ten characters and
    // is refused. Halves round to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. Short
    // exponent forms pass the length test and then meet the Long range: 2.15e9 exceeds 2147483647,
    // while -2.147e9 fits.
    const Case cases[] = {
        {"42", 42, {}},
        {"12.5", 12, {}},
        {"13.5", 14, {}},
        {"-2.5", -2, {}},
        {" 7 ", 7, {}},
        {"999999999", 999999999, {}},
        {"1E3", 1000, {}},
        {"", UndefinedId, {"Code: No value specified for numeric attribute."}},
        {"1234567890", UndefinedId, {overflow}},
        {"   42     ", UndefinedId, {overflow}},
        {"4x", UndefinedId, {"Invalid Numeric Value : 4x"}},
        {"9E9", UndefinedId, {"Invalid Numeric Value : 9E9"}},
        {"-3E10", UndefinedId, {"Invalid Numeric Value : -3E10"}},
        {"2.15e9", UndefinedId, {"Invalid Numeric Value : 2.15e9"}},
        {"-2.147e9", -2147000000, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        recorder->messages.clear();
        EXPECT_EQ(ParseLong(monitor, c.value, "Code"), c.result);
        EXPECT_EQ(recorder->messages, c.messages);
    }
}

TEST(NumericParsersWithoutMonitor, RaiseOnlyWhenAMessageIsDue) {
    // With no monitor, good input still parses because nothing has to be reported. Bad input
    // raises error 91, the Visual Basic number for an object variable that is not set.
    Ref<IMonitor> none;
    EXPECT_EQ(ParseDouble(none, "1.5", "Elev"), 1.5);
    EXPECT_EQ(ParseLong(none, "15", "Code"), 15);
    try {
        ParseLong(none, "x", "Code");
        FAIL() << "no error raised";
    } catch (const ComError& e) {
        EXPECT_EQ(e.Number(), 91);
    }
}

}  // namespace
}  // namespace tesl
