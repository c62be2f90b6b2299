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
        // The reference frame line of an OPUS report, in either line.
        {"1702", "NAD83", "EPOCH:2010.0000", "FT", 6479},                 // NAD83(2011) / Louisiana South (ftUS)
        {"1702", "NAD83", "NAD_83(2011)(EPOCH:2010.0000)", "FT", 6479},   //
        {"1702", "NAD83", "NAD_83(2011) @ 2010.0000", "FT", 6479},        //
        {"1702", "NAD_83(2011)(EPOCH:2010.0000)", "", "FT", 6479},        //
        {"1702", "NAD_83(2011) @ 2010.0000", "NAD_83(2011) @ 2010.0000", "FT", 6479},  //
        {"5200", "NAD83", "NAD83(CORS96)(EPOCH:2002.0000)", "M", 6307},   // NAD83(CORS96) / Puerto Rico and Virgin Is.
        {"5200", "NAD83(CORS96)(EPOCH:2002.0000)", "", "M", 6307},        //
        {"HI ZONE 3", "NAD_83(PA11)(EPOCH:2010.0000)", "", "US FT", 6633},  // NAD83(PA11) / Hawaii zone 3 (ftUS)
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
        // Zones as NGS and OPUS reports print them.
        {"SPC (1702 LA S)", "NAD83", "", "FT", 3452},  // NAD83 / Louisiana South (ftUS)
        {"(1702 LA S)", "NAD83", "", "FT", 3452},
        {"1900(MD)", "NAD83", "2011", "M", 6487},      // NAD83(2011) / Maryland
        // Short words as crews write them in a header.
        {"LA SO", "NAD83", "", "FT", 3452},                 // NAD83 / Louisiana South (ftUS)
        {"LA-S", "NAD83", "", "FT", 3452},
        {"LA STATE PLANE SOUTH", "NAD83", "", "FT", 3452},
        {"TX CEN", "NAD83", "", "FT", 2277},                // NAD83 / Texas Central (ftUS)
        {"NY L.I.", "NAD83", "", "FT", 2263},               // NAD83 / New York Long Island (ftUS)
        {"CALIF ZONE III", "NAD83", "", "FT", 2227},        // NAD83 / California zone 3 (ftUS)
        {"CA3", "NAD83", "", "FT", 2227},
        {"SC ZONE", "NAD83", "", "FEET", 2273},             // NAD83 / South Carolina (ft)
        {"KY SINGLE", "NAD83", "", "FT", 3089},             // NAD83 / Kentucky Single Zone (ftUS)
        // UTM.
        {"15N", "NAD83", "", "M", 26915},  // NAD83 / UTM zone 15N
        {"ZONE 15N", "NAD83", "", "M", 26915},
        {"ZONE 15", "NAD83", "", "M", 26915},
        {"UTM-15", "NAD83", "", "M", 26915},
        {"UTM 15-N", "NAD83", "", "M", 26915},
        {"UTM ZONE 15 (N)", "NAD83", "", "MTRS", 26915},
        {"UTM 24", "NAD83", "", "METERS", 9712},  // NAD83 / UTM zone 24N
        {"UTM (Zone 11)", "NAD83", "", "M", 26911},  // NAD83 / UTM zone 11N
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
        {"1702", "NAD_83(2011)(EPOCH:2010.0000)", "HARN", "FT", 0},
        {"1702", "NAD83(CORS96)(EPOCH:2002.0000)", "", "FT", 0},
        {"1702", "EPOCH:2010.0000", "", "FT", 0},  // an epoch names no datum
    };
    Lines expected = {"/svy/last.qj"};
    for (const Spelling& test : cases) {
        SCOPED_TRACE(Text(test.projection) + "/" + test.datum + "/" + test.epoch + "/" + test.units);
        EXPECT_EQ(GetCoordinateSystemId(test.projection, test.datum, test.epoch, test.units), 0);
        expected.push_back(InvalidParametersEntry(test.projection, test.datum, test.epoch, test.units));
    }
    EXPECT_EQ(Logged(), expected);
}

// The entry of a survey that is not placed names the four words as the survey wrote them,
// blanks and case kept, whichever of them matched nothing; a word too long to quote whole is
// cut. Words that match nothing give their entry once however often they are asked.
TEST_F(CrewSpellingsTest, TheInvalidParametersEntryNamesTheWordsAsRead) {
    struct Case {
        const char *projection, *datum, *epoch, *units, *asRead;
    };
    const Case cases[] = {
        {"1702", "NAD83", "1986", "yards",
         "Horizontal Datum \"NAD83\", Zone \"1702\", Units \"yards\", Horizontal Epoch \"1986\""},
        {"LA SOUTHH", "NAD83", "", "FT",
         "Horizontal Datum \"NAD83\", Zone \"LA SOUTHH\", Units \"FT\", Horizontal Epoch \"\""},
        {"1702", " NAD 84 ", "", "FT",
         "Horizontal Datum \" NAD 84 \", Zone \"1702\", Units \"FT\", Horizontal Epoch \"\""},
        {"1702", "NAD83", "CORS96", "FT",
         "Horizontal Datum \"NAD83\", Zone \"1702\", Units \"FT\", Horizontal Epoch \"CORS96\""},
        {"", "", "", "", "Horizontal Datum \"\", Zone \"\", Units \"\", Horizontal Epoch \"\""},
    };
    const Text advice =
        "  Invalid Coordinate System Parameters; Check values of Horizontal Datum, Zone, and Units attributes. For PRO "
        "and TXB830 files, check that the T01,T02, and T03 records are formatted correctly. As read: ";
    Lines expected = {"/svy/last.qj"};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.asRead);
        for (int call = 0; call < 2; ++call) {
            EXPECT_EQ(GetCoordinateSystemId(test.projection, test.datum, test.epoch, test.units), 0);
        }
        expected.push_back(advice + test.asRead);
    }
    EXPECT_EQ(GetCoordinateSystemId(Text(300, 'Z'), "NAD83", "", "FT"), 0);
    expected.push_back(advice + "Horizontal Datum \"NAD83\", Zone \"" + Text(200, 'Z') +
                       "...\", Units \"FT\", Horizontal Epoch \"\"");
    EXPECT_EQ(Logged(), expected);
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
    EXPECT_EQ(Logged(), (Lines{"/svy/last.qj", InvalidParametersEntry("1702", "NAD83", "2004.65", "YARDS")}));
}

}  // namespace
}  // namespace tesl
