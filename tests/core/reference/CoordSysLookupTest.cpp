/*
 * Checks the lookup of a coordinate system id from four words through a table that is loaded on
 * first use and shared within the thread. The tests rewrite the table file between calls to see
 * whether it is read again: a loaded table is kept, a failed load is not.
 */
#include <tessaline/core/reference/CoordSysLookup.h>

#include <filesystem>

#include <tessaline/core/reference/ISurveyCoordinateSystemDomain.h>
#include "tests/core/reference/ReferenceFixture.h"

namespace tesl {
namespace {

const char* const kHeader = "FIPS,DATUM,EPOCH,UNITS,MINX,MINY,MAXX,MAXY,CSID\r\n";

using LookupCoordSysIdTest = ReferenceFixture;

TEST_F(LookupCoordSysIdTest, LoadsTheSharedTableOnceOnFirstUse) {
    tables.Write("COORDSYS.csv", Text(kHeader) + "1702,NAD83,1986,FT,,,,,3452\r\n");

    // The row is found although the case of the datum and the units differs. The id is the last
    // column, and the four bounds between may be empty.
    EXPECT_EQ(LookupCoordSysId("1702", "nad83", "1986", "ft"), 3452);
    const Ref<ISurveyCoordinateSystemDomain> shared = CurrentThreadState().SharedCoordSysDomain;
    ASSERT_TRUE(shared);

    // The file now has no rows, so finding 3452 again proves that the answer comes from memory. An
    // unknown key gives 0, and neither call replaces the shared object.
    tables.Write("COORDSYS.csv", kHeader);
    EXPECT_EQ(LookupCoordSysId("1702", "NAD83", "1986", "FT"), 3452);
    EXPECT_EQ(LookupCoordSysId("1701", "NAD83", "1986", "FT"), 0);
    EXPECT_TRUE(CurrentThreadState().SharedCoordSysDomain.Is(shared));
}

TEST_F(LookupCoordSysIdTest, ATableThatFailsToLoadGivesZeroSilentlyAndIsTriedAgain) {
    struct Case {
        const char* name;
        bool exists;
        Text contents;
    };
    // A repeated key makes the whole load fail, even though both rows carry the same id.
    const Case cases[] = {
        {"missing table", false, ""},
        {"repeated key", true, Text(kHeader) + "1702,NAD83,1986,FT,,,,,3452\r\n1702,NAD83,1986,FT,,,,,3452\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetThreadState();
        FreshServices();
        // The fixture has already written a table with only a header, which would load without
        // error, so it must go before the missing-table case.
        std::filesystem::remove(tables.Path("COORDSYS.csv"));
        if (c.exists) tables.Write("COORDSYS.csv", c.contents);

        EXPECT_EQ(LookupCoordSysId("1702", "NAD83", "1986", "FT"), 0);
        EXPECT_FALSE(CurrentThreadState().SharedCoordSysDomain);
        EXPECT_TRUE(services->MessageBoxes().empty());
        EXPECT_TRUE(services->DialogTexts().empty());

        // The failure left no shared table behind, so this call loads the corrected file without a
        // thread reset.
        tables.Write("COORDSYS.csv", Text(kHeader) + "1702,NAD83,1986,FT,,,,,3452\r\n");
        EXPECT_EQ(LookupCoordSysId("1702", "NAD83", "1986", "FT"), 3452);
    }
}

}  // namespace
}  // namespace tesl
