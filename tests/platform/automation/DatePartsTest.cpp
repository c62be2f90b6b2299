/*
 * Checks the conversion between calendar dates, times of day and serial numbers, where the whole
 * part counts days from 12/30/1899 and the fraction is the time. Serials are built from parts,
 * split back into them and written as ISO or automation text. Much of the care goes to serials
 * below zero, to times that round up into the next day and to both ends of the supported years.
 */
#include <tessaline/platform/automation/DateParts.h>

#include <gtest/gtest.h>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {
namespace {

// A call that returns normally counts as a failure too.
template <class F>
void ExpectInvalidCall(F&& call) {
    try {
        call();
        ADD_FAILURE() << "no error raised";
    } catch (const ComError& e) {
        EXPECT_EQ(e.Number(), InvalidProcedureCall);
    }
}

TEST(DateParts, SerialsOfKnownDays) {
    struct Case {
        int year, month, day;
        Double serial;
    };
    // Months and days outside their usual range carry over: month 13 of 2004 is January 2005, day
    // 0 of March 2005 is February 28, and month -11 of 2005 is January 2004.
    const Case cases[] = {
        {1899, 12, 30, 0.0},       {1899, 12, 31, 1.0},       {1900, 1, 1, 2.0},
        {1900, 3, 1, 61.0},        {2000, 12, 31, 36891.0},   {2000, 2, 29, 36585.0},
        {1899, 12, 29, -1.0},      {100, 1, 1, -657434.0},    {9999, 12, 31, 2958465.0},
        {2004, 13, 1, 38353.0},    {2005, 3, 0, 38411.0},     {2005, 0, 1, 38322.0},
        {2005, 1, 32, 38384.0},    {2005, -11, 1, 37987.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        EXPECT_EQ(DateSerial(c.year, c.month, c.day).serial, c.serial);
    }
}

TEST(DateParts, DaysOutsideTheSupportedYearsRaise) {
    // Year 99 is taken as it stands, not as 1999. The serials run from -657434 to 2958465, and
    // 12/32/9999 raises because its carry leads past the last day.
    ExpectInvalidCall([] { DateSerial(99, 12, 31); });
    ExpectInvalidCall([] { DateSerial(10000, 1, 1); });
    ExpectInvalidCall([] { DateSerial(9999, 12, 32); });
    ExpectInvalidCall([] { SplitDate(Date(2958466.0)); });
    ExpectInvalidCall([] { SplitDate(Date(-657435.0)); });
    ExpectInvalidCall([] { TimeSerial(0, 0, -1); });
}

TEST(DateParts, SplitRoundTripsEveryDayOfTheRange) {
    // The years include both ends of the range and century years with a leap day (1600, 2000) and
    // without one (1900, 2100). DaysInMonth bounds the loop, so its own results are checked
    // against fixed numbers afterwards.
    for (int year : {100, 999, 1600, 1899, 1900, 2000, 2100, 9999}) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DaysInMonth(year, month); ++day) {
                DateParts parts = SplitDate(DateSerial(year, month, day));
                ASSERT_EQ(parts.year, year);
                ASSERT_EQ(parts.month, month);
                ASSERT_EQ(parts.day, day);
            }
        }
    }
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(2004, 2), 29);
    EXPECT_EQ(DaysInMonth(2005, 2), 28);
}

TEST(DateParts, TimeOfDayAndNegativeSerials) {
    Date nineThirty = TimeSerial(9, 30, 0);
    EXPECT_EQ(nineThirty.serial, 9.5 / 24.0);
    // 34200 seconds are 9.5 hours; units above their usual range add up, and 25 hours stay more
    // than a day.
    EXPECT_EQ(TimeSerial(0, 0, 34200), nineThirty);
    EXPECT_EQ(TimeSerial(25, 0, 0).serial, 25.0 / 24.0);

    // Before day 0 the fraction still counts forward from the start of the day.
    Date before = CombineDateTime(Date(-1.0), TimeSerial(6, 0, 0));
    // A plain sum would give -0.75. Below zero the time is subtracted instead, so day -1 at 6:00
    // is -1 - 0.25.
    EXPECT_EQ(before.serial, -1.25);
    DateParts parts = SplitDate(before);
    EXPECT_EQ(parts.year, 1899);
    EXPECT_EQ(parts.month, 12);
    EXPECT_EQ(parts.day, 29);
    EXPECT_EQ(parts.hour, 6);
    EXPECT_EQ(CombineDateTime(Date(36891.0), TimeSerial(12, 0, 0)).serial, 36891.5);
    // The whole part is 0, so this is 6:00 on day 0 and not 18:00 on the day before.
    EXPECT_EQ(FormatIsoDate(Date(-0.25)), "1899-12-30 06:00:00");
}

TEST(DateParts, TimeRoundsToTheNearestSecond) {
    struct Case {
        Double serial;
        const char* iso;
    };
    // 34200 seconds are 9:30:00. 86399.6 rounds to 86400, a full day, and has to carry into the
    // date: from day -1 to day 0 in the negative case, although that serial lies close to -2.
    const Case cases[] = {
        {36891.0 + 34200.4 / 86400.0, "2000-12-31 09:30:00"},
        {36891.0 + 34200.6 / 86400.0, "2000-12-31 09:30:01"},
        {36891.0 + 86399.6 / 86400.0, "2001-01-01 00:00:00"},
        {-1.0 - 86399.6 / 86400.0, "1899-12-30 00:00:00"},
        {36891.0 + 9.5 / 24.0, "2000-12-31 09:30:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iso);
        EXPECT_EQ(FormatIsoDate(Date(c.serial)), c.iso);
    }
    Date withTime = CombineDateTime(DateSerial(2000, 12, 31), TimeSerial(9, 30, 0));
    // Beside a large day number fewer bits remain for the fraction, so subtracting the day does
    // not return the exact time. TimePart must still equal TimeSerial.
    EXPECT_NE(withTime.serial - 36891.0, TimeSerial(9, 30, 0).serial);
    EXPECT_EQ(TimePart(withTime), TimeSerial(9, 30, 0));
    EXPECT_EQ(Year(withTime), 2000);
}

TEST(DateParts, AutomationDateText) {
    struct Case {
        Double serial;
        const char* text;
    };
    // A zero fraction leaves out the time and day 0 leaves out the date; when both are zero,
    // midnight is written. Years have four digits, as in 0999.
    const Case cases[] = {
        {36891.0, "12/31/2000"},
        {38353.0, "1/1/2005"},
        {9.5 / 24.0, "9:30:00 AM"},
        {0.0, "12:00:00 AM"},
        {0.5, "12:00:00 PM"},
        {(13 * 3600 + 5 * 60 + 7) / 86400.0, "1:05:07 PM"},
        {36891.0 + 9.5 / 24.0, "12/31/2000 9:30:00 AM"},
        {36891.0 + 23.5 / 24.0, "12/31/2000 11:30:00 PM"},
        {-1.25, "12/29/1899 6:00:00 AM"},
        {-329081.0, "1/1/0999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatDateText(Date(c.serial)), c.text);
    }
}

}  // namespace
}  // namespace tesl
