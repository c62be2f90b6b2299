#include <tessaline/datasource/SurveyCoordinateSystem.h>

#include <gtest/gtest.h>

#include <optional>

#include <tessaline/platform/geometry/ProjCrs.h>
#include "tests/datasource/CoordinateSystemFixture.h"

namespace tesl {
namespace {

class CrewSpellingsTest : public CoordinateSystemFixture {};

struct Spelling {
    const char *projection, *datum, *epoch, *units;
    Long id;  // EPSG; 0 where the survey must not be placed
};

// The shipped tables take the words crews copy from NGS datasheets, OPUS reports and their own
// habits to the EPSG system they name. Each id is EPSG's: `projinfo EPSG:<id>` shows it.
TEST_F(CrewSpellingsTest, WordsAsCrewsWriteThemNameTheirEpsgSystem) {
    const Spelling cases[] = {
        // Realizations in the epoch line, as OPUS and datasheets print them.
        {"1702", "NAD83", "NAD_83(2011)", "FT", 6479},                 // NAD83(2011) / Louisiana South (ftUS)
        {"1702", "NAD83", "NAD_83(2011) EPOCH 2010.0000", "FT", 6479},  //
        {"1702", "NAD83", "2010.0000", "FT", 6479},                    //
        {"1702", "NAD83", "2010.000", "FT", 6479},                     //
        {"1702", "NAD83", "2010.0", "FT", 6479},                       //
        {"1702", "NAD83", "EPOCH 2010.00", "FT", 6479},                //
        {"1702", "NAD83", "NAD 83(2011)", "FT", 6479},                 //
        {"1702", "NAD83", "NAD83 (2011)", "FT", 6479},                 //
        {"1702", "NAD83", "NAD83/2011", "FT", 6479},                   //
        {"1702", "NAD83", "(2011)", "FT", 6479},                       //
        {"1702", "NAD83", "2011 ADJ", "FT", 6479},                     //
        {"1702", "NAD83", "NA2011", "FT", 6479},                       //
        {"1702", "NAD83", "NAD 83(2007)", "FT", 3553},                 // NAD83(NSRS2007) / Louisiana South (ftUS)
        {"1702", "NAD83", "NAD 83(1986)", "FT", 3452},                 // NAD83 / Louisiana South (ftUS)
        {"1702", "NAD83", "NAD 83(1992)", "FT", 3457},                 // NAD83(HARN) / Louisiana South (ftUS)
        {"1702", "NAD83", "1992", "FT", 3457},                         //
        {"1702", "NAD83", "HARN 1993", "FT", 3457},                    //
        {"1702", "NAD83", "NAD 83 HARN", "FT", 3457},                  //
        {"1702", "NAD83", "NAD83(HARN)", "FT", 3457},                  //
        {"5200", "NAD83", "NAD 83(CORS96)", "M", 6307},                // NAD83(CORS96) / Puerto Rico and Virgin Is.
        {"5200", "NAD83", "2002.0000", "M", 6307},                     //
        {"5200", "NAD83", "2002.00", "M", 6307},                       //
        // Realizations in the datum line, with an empty epoch or the same one.
        {"1702", "NAD83(2011)", "", "FT", 6479},             // NAD83(2011) / Louisiana South (ftUS)
        {"1702", "NAD 83(2011)", "2011", "FT", 6479},        //
        {"1702", "NAD_83(2011) EPOCH 2010.0000", "", "FT", 6479},  //
        {"1702", "NAD83(HARN)", "", "FT", 3457},             // NAD83(HARN) / Louisiana South (ftUS)
        {"1702", "NAD 83(1993)", "1993", "FT", 3457},        //
        {"1702", "NAD 83(1986)", "", "FT", 3452},            // NAD83 / Louisiana South (ftUS)
        {"HI ZONE 3", "NAD 83(2011)", "", "US FT", 6633},    // NAD83(PA11) / Hawaii zone 3 (ftUS)
        // Zones with their FIPS code, and other spellings.
        {"LA SOUTH 1702", "NAD83", "", "FT", 3452},  // NAD83 / Louisiana South (ftUS)
        {"LOUISIANA SOUTH (1702)", "NAD83", "", "FT", 3452},
        {"1702 LA SOUTH", "NAD83", "", "FT", 3452},
        {"LA SOUTH FIPS 1702", "NAD83", "", "FT", 3452},
        {"ZONE 1702", "NAD83", "", "FT", 3452},
        {"FIPS1702", "NAD83", "", "FT", 3452},
        {"LA S ZONE", "NAD83", "", "FT", 3452},
        {"Texas South Central 4204", "NAD83", "", "FT", 2278},  // NAD83 / Texas South Central (ftUS)
        {"TEXAS SC 4204", "NAD83", "", "FT", 2278},
        {"TX S CENTRAL", "NAD83", "", "FT", 2278},
        {"NY LI", "NAD83", "", "FT", 2263},                 // NAD83 / New York Long Island (ftUS)
        {"NYLI", "NAD83", "", "FT", 2263},
        {"NY LONG ISLAND ZONE", "NAD83", "", "FT", 2263},
        {"CCS83 ZONE 6", "NAD83", "", "FT", 2230},          // NAD83 / California zone 6 (ftUS)
        {"KY1Z", "NAD83", "2011", "FT", 6473},              // NAD83(2011) / Kentucky Single Zone (ftUS)
        // UTM.
        {"15N", "NAD83", "", "M", 26915},  // NAD83 / UTM zone 15N
        {"ZONE 15N", "NAD83", "", "M", 26915},
        {"ZONE 15", "NAD83", "", "M", 26915},
        {"UTM-15", "NAD83", "", "M", 26915},
        {"UTM 15-N", "NAD83", "", "M", 26915},
        {"UTM ZONE 15 (N)", "NAD83", "", "MTRS", 26915},
        {"UTM 24", "NAD83", "", "METERS", 9712},  // NAD83 / UTM zone 24N
        // Units.
        {"1702", "NAD83", "", "Ft.", 3452},
        {"1702", "NAD83", "", "FT-US", 3452},
        {"1702", "NAD83", "", "FEET (US SURVEY)", 3452},
        {"202", "NAD83", "", "INT'L FEET", 2223},  // NAD83 / Arizona Central (ft)
        {"202", "NAD83", "", "FT (INTL)", 2223},
        // Plain feet where the zone's law and EPSG give only the international foot.
        {"AZ CENTRAL", "NAD83", "", "FEET", 2223},
        {"MI NORTH", "NAD83", "2011", "FT", 6496},       // NAD83(2011) / Michigan North (ft)
        {"OR NORTH", "NAD83", "HARN", "FEET", 2913},     // NAD83(HARN) / Oregon North (ft)
        {"SOUTH CAROLINA", "NAD83", "", "FOOT", 2273},   // NAD83 / South Carolina (ft)
        {"MONTANA", "NAD83", "", "FT", 2256},            // NAD83 / Montana (ft)
        // Geographic.
        {"GEODETIC", "NAD83", "", "DMS", 4269},  // NAD83
        // State plane systems whose ESRI alias carries no FIPS code.
        {"AL EAST", "NAD83", "2011", "US FT", 9748},  // NAD83(2011) / Alabama East (ftUS)
        {"AL WEST", "NAD83", "2011", "US FT", 9749},  // NAD83(2011) / Alabama West (ftUS)
        {"MI NORTH", "NAD27", "", "FT", 6966},        // NAD27 / Michigan North
        {"MI CENTRAL", "NAD27", "", "FT", 6201},      // NAD27 / Michigan Central
        {"MI SOUTH", "NAD27", "", "FT", 6202},        // NAD27 / Michigan South
    };
    for (const Spelling& test : cases) {
        SCOPED_TRACE(Text(test.projection) + "/" + test.datum + "/" + test.epoch + "/" + test.units);
        EXPECT_EQ(GetCoordinateSystemId(test.projection, test.datum, test.epoch, test.units), test.id);
    }
    EXPECT_TRUE(Logged().empty());
}

// Where the words name no system EPSG has, or two realizations, the survey is not placed and
// the log says so; no other realization stands in.
TEST_F(CrewSpellingsTest, NoSystemOrTwoRealizationsIsNotPlaced) {
    const Spelling cases[] = {
        {"1702", "NAD83(2011)", "HARN", "FT", 0},        // the datum and the epoch disagree
        {"1702", "NAD 83(2011)", "NAD 83(2007)", "FT", 0},
        {"1702", "NAD83(HARN)", "2010.0000", "FT", 0},
        {"1702", "NAD83", "NAD 83(CORS96)", "FT", 0},    // no NAD83(CORS96) system in Louisiana
        {"1702", "NAD 83(CORS96)", "", "FT", 0},
        {"AZ CENTRAL", "NAD83", "", "US SURVEY FEET", 0},  // EPSG has no US survey foot system there
    };
    for (const Spelling& test : cases) {
        SCOPED_TRACE(Text(test.projection) + "/" + test.datum + "/" + test.epoch + "/" + test.units);
        EXPECT_EQ(GetCoordinateSystemId(test.projection, test.datum, test.epoch, test.units), 0);
    }
    EXPECT_EQ(Logged(), (Lines{"/svy/last.qj", kInvalidParametersEntry}));
}

// An epoch the table does not know keeps the datum's original adjustment, and the log names
// the epoch as written and the system used, once however often the survey is asked.
TEST_F(CrewSpellingsTest, AnUnknownEpochIsNamedWithTheSystemUsed) {
    for (int call = 0; call < 3; ++call) EXPECT_EQ(GetCoordinateSystemId("1702", "NAD83", "2004.65", "FT"), 3452);
    const std::optional<CrsDescription> used = DescribeCode(3452);
    ASSERT_TRUE(used);
    EXPECT_EQ(Logged(), (Lines{"/svy/last.qj", "  Horizontal epoch \"2004.65\" is not in the epoch table; EPSG:3452 " +
                                                   used->name + " was used"}));
    EXPECT_TRUE(services->DialogTexts().empty());
    EXPECT_TRUE(services->MessageBoxes().empty());
}

// A blank epoch is no epoch; an unknown epoch with words that match nothing gives only the
// entry of the failed lookup.
TEST_F(CrewSpellingsTest, ABlankEpochOrNoSystemFilesNoEpochEntry) {
    EXPECT_EQ(GetCoordinateSystemId("1702", "NAD83", "  ", "FT"), 3452);
    EXPECT_TRUE(Logged().empty());
    EXPECT_EQ(GetCoordinateSystemId("1702", "NAD83", "2004.65", "YARDS"), 0);
    EXPECT_EQ(Logged(), (Lines{"/svy/last.qj", kInvalidParametersEntry}));
}

}  // namespace
}  // namespace tesl
