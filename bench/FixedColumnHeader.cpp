/*
 * Writes seven header lines, four placed by column, where a field that runs into the next one
 * throws, and three as plain text with their padding typed in.
 */
#include "bench/FixedColumnHeader.h"

#include "bench/FixedColumnLine.h"
#include "bench/SyntheticField.h"

namespace tesl {

// The file name can have at most 22 characters: it starts in column 20, and a 23rd would take
// column 42, where ORDER starts, so At would throw std::logic_error.
void WriteFixedColumnHeader(SurveyText& out, const Text& fileName, const Text& title) {
    const FieldDate date = DateOfDay(0);
    // The third field of T01 to T03 starts in column 75.
    out.AddLine(FixedColumnLine()
                    .At(1, "T01 ORIG FILE NAME")
                    .At(20, "%s", fileName.c_str())
                    .At(42, "ORDER   3")
                    .At(52, "HORIZONTAL DATUM")
                    .At(75, "NAD83")
                    .Line());
    out.AddLine(FixedColumnLine()
                    .At(1, "T02 JOB NUMBER")
                    .At(20, "2024-001")
                    .At(42, "UNITS")
                    .At(50, "FEET")
                    .At(57, "VERT DATUM")
                    .At(75, "NAVD88")
                    .Line());
    out.AddLine(FixedColumnLine()
                    .At(1, "T03 SURVEY DATE")
                    .At(20, "%02d/%02d/%04d", date.month, date.day, date.year)
                    .At(42, "ZONE")
                    .At(50, "1702")
                    .At(63, "EPOCH")
                    .At(75, "2004.65")
                    .Line());
    out.AddLine(FixedColumnLine()
                    .At(1, "T04 PARTY CHIEF")
                    .At(20, "J. DOE")
                    .At(42, "INSTRUMENT")
                    .At(55, "TOTAL STATION")
                    .Line());
    // The typed blanks start these values in column 20 too: for T05, 14 characters and 5 blanks
    // come first. The title ends its line, so its length meets no next field.
    out.Add("T05 CONTRACTOR     BENCHMARK SURVEYING");
    out.Add("T06 LOCATION       BENCHMARK RIVER");
    out.Add("T07 TITLE          %s", title.c_str());
}

}  // namespace tesl
