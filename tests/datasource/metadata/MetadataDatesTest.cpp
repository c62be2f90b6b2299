/*
 * Checks the three date formatters of the metadata, long, short and general, against fixed English
 * texts, and then checks that each raises an error for a serial number outside the calendar. The
 * dates are built from their parts by a small helper.
 */
#include <tessaline/datasource/metadata/MetadataDates.h>

#include <gtest/gtest.h>

#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/automation/DateParts.h>

namespace tesl {
namespace {

// The time defaults to midnight, which the general form leaves out except on day zero.
Date At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return CombineDateTime(DateSerial(year, month, day), TimeSerial(hour, minute, second));
}

TEST(MetadataDatesTest, FixedEnglishFormsWhateverTheLocale) {
    struct Case {
        Date date;
        const char* longDate;
        const char* shortDate;
        const char* generalDate;
    };
    // The rows cover the edges. December 30, 1899 is day zero, where the general form shows the
    // time alone, even at midnight. The 1800 row lies before it. February 28 and March 1, 1900 are
    // a Wednesday and a Thursday, as 1900 had no leap day. Years 100 and 9999 show four-digit
    // padding and the upper end.
    const Case cases[] = {
        {At(2019, 3, 5), "Tuesday, March 5, 2019", "3/5/2019", "3/5/2019"},
        {At(2019, 3, 5, 9, 30), "Tuesday, March 5, 2019", "3/5/2019", "3/5/2019 9:30:00 AM"},
        {At(2000, 12, 31, 23, 59, 59), "Sunday, December 31, 2000", "12/31/2000", "12/31/2000 11:59:59 PM"},
        {At(1899, 12, 30), "Saturday, December 30, 1899", "12/30/1899", "12:00:00 AM"},
        {At(1899, 12, 30, 13, 5), "Saturday, December 30, 1899", "12/30/1899", "1:05:00 PM"},
        {At(1899, 12, 31), "Sunday, December 31, 1899", "12/31/1899", "12/31/1899"},
        {At(1800, 1, 1, 6), "Wednesday, January 1, 1800", "1/1/1800", "1/1/1800 6:00:00 AM"},
        {At(1900, 2, 28), "Wednesday, February 28, 1900", "2/28/1900", "2/28/1900"},
        {At(1900, 3, 1), "Thursday, March 1, 1900", "3/1/1900", "3/1/1900"},
        {At(2024, 2, 29), "Thursday, February 29, 2024", "2/29/2024", "2/29/2024"},
        {At(100, 1, 1), "Friday, January 1, 0100", "1/1/0100", "1/1/0100"},
        {At(9999, 12, 31), "Friday, December 31, 9999", "12/31/9999", "12/31/9999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longDate);
        EXPECT_EQ(FormatLongDate(c.date), c.longDate);
        EXPECT_EQ(FormatShortDate(c.date), c.shortDate);
        EXPECT_EQ(FormatGeneralDate(c.date), c.generalDate);
    }
}

TEST(MetadataDatesTest, ADateOutsideTheCalendarRaisesInvalidProcedureCall) {
    // Counted in days from day zero, these fall before year 1 and after year 10000.
    for (const Double serial : {-700000.0, 3000000.0}) {
        SCOPED_TRACE(serial);
        for (Text (*format)(Date) : {FormatLongDate, FormatShortDate, FormatGeneralDate}) {
            try {
                format(Date(serial));
                // Reached only when the formatter returns normally.
                ADD_FAILURE() << "no error";
            } catch (const ComError& error) {
                EXPECT_EQ(error.Number(), 5);
            }
        }
    }
}

}  // namespace
}  // namespace tesl
