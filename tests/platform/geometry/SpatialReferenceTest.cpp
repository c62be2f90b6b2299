/*
 * Checks how spatial references are made from a code, from projection text and from a projection
 * file, and how a system is written back as ESRI text. The create functions report failure by
 * raising kSpatialReferenceError, while EsriProjectionText answers an empty optional. Comparisons
 * with PROJ's exact wording stand behind TESL_SKIP_UNLESS_THE_TABLES_PROJ; the other tests compare
 * codes, authorities and structure.
 */
#include <tessaline/platform/geometry/SpatialReferenceFactory.h>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <tessaline/platform/geometry/ProjCrs.h>
#include "tests/platform/automation/ErrorNumberOf.h"
#include "tests/platform/geometry/TablesProj.h"
#include "tests/platform/system/ScratchFolder.h"

namespace tesl {
namespace {

// NAD 1983 UTM zone 15N as ESRI writes its projection files: no authority inside.
const char* const kEsriUtm15 =
    "PROJCS[\"NAD_1983_UTM_Zone_15N\",GEOGCS[\"GCS_North_American_1983\",DATUM[\"D_North_American_1983\","
    "SPHEROID[\"GRS_1980\",6378137.0,298.257222101]],PRIMEM[\"Greenwich\",0.0],UNIT[\"Degree\",0.0174532925199433]],"
    "PROJECTION[\"Transverse_Mercator\"],PARAMETER[\"False_Easting\",500000.0],PARAMETER[\"False_Northing\",0.0],"
    "PARAMETER[\"Central_Meridian\",-93.0],PARAMETER[\"Scale_Factor\",0.9996],PARAMETER[\"Latitude_Of_Origin\",0.0],"
    "UNIT[\"Meter\",1.0]]";

// One expected answer: the code goes in alone, and the authority and name must come out.
struct Known {
    Long code;
    const char* authority;
    const char* name;
};

TEST(SpatialReference, ByCodeFromEpsgThenEsri) {
    const Known cases[] = {
        {4326, "EPSG", "WGS 84"},
        {26915, "EPSG", "NAD83 / UTM zone 15N"},
        {102003, "ESRI", "USA_Contiguous_Albers_Equal_Area_Conic"},
    };
    // These checks stand before the skip, which returns from the test, so authorities and codes
    // are compared whichever PROJ is running.
    for (const Known& c : cases) {
        const Ref<ISpatialReference> reference = CreateSpatialReferenceFromCode(c.code);
        EXPECT_EQ(reference->AuthorityName(), c.authority) << c.code;
        EXPECT_EQ(reference->FactoryCode(), c.code) << c.code;
        EXPECT_FALSE(reference->IsUndefined()) << c.code;
    }
    // The names are PROJ's words, which its database may reword.
    TESL_SKIP_UNLESS_THE_TABLES_PROJ();
    for (const Known& c : cases) EXPECT_EQ(CreateSpatialReferenceFromCode(c.code)->Name(), c.name) << c.code;
}

TEST(SpatialReference, UnknownCodesRaise) {
    // Zero is also what FactoryCode answers for a system without a code, so passing that answer
    // back in raises instead of giving some default system.
    for (const Long code : {0, -4326, 99999999}) {
        EXPECT_EQ(ErrorNumberOf([&] { CreateSpatialReferenceFromCode(code); }), kSpatialReferenceError) << code;
    }
}

TEST(SpatialReference, FromProjectionTextKnowsTheCodeItMatches) {
    // The text holds no AUTHORITY, so the code has to come from matching the definition itself: a
    // central meridian of -93 is that of UTM zone 15 (15 * 6 - 183).
    const Ref<ISpatialReference> esri = CreateSpatialReferenceFromPrjText(kEsriUtm15);
    EXPECT_EQ(esri->AuthorityName(), "EPSG");
    EXPECT_EQ(esri->FactoryCode(), 26915);

    // This text states its own code, and the same two properties must report it.
    const Ref<ISpatialReference> named = CreateSpatialReferenceFromPrjText(
        "GEOGCS[\"WGS 84\",DATUM[\"WGS_1984\",SPHEROID[\"WGS 84\",6378137,298.257223563]],PRIMEM[\"Greenwich\",0],"
        "UNIT[\"degree\",0.0174532925199433],AUTHORITY[\"EPSG\",\"4326\"]]");
    EXPECT_EQ(named->AuthorityName(), "EPSG");
    EXPECT_EQ(named->FactoryCode(), 4326);
}

TEST(SpatialReference, ACustomProjectionHasNoCode) {
    // The false easting of 1234.5 and the meridian of -93.37 fit no registered system. Such a
    // reference has no authority and code 0 but is still defined, so a code of 0 must not be read
    // as undefined.
    const Ref<ISpatialReference> custom = CreateSpatialReferenceFromPrjText(
        "PROJCS[\"Site_Grid\",GEOGCS[\"GCS_WGS_1984\",DATUM[\"D_WGS_1984\",SPHEROID[\"WGS_1984\",6378137.0,"
        "298.257223563]],PRIMEM[\"Greenwich\",0.0],UNIT[\"Degree\",0.0174532925199433]],"
        "PROJECTION[\"Transverse_Mercator\"],PARAMETER[\"False_Easting\",1234.5],PARAMETER[\"False_Northing\",678.9],"
        "PARAMETER[\"Central_Meridian\",-93.37],PARAMETER[\"Scale_Factor\",1.0],PARAMETER[\"Latitude_Of_Origin\",44.1],"
        "UNIT[\"Meter\",1.0]]");
    EXPECT_EQ(custom->Name(), "Site_Grid");
    EXPECT_EQ(custom->AuthorityName(), "");
    EXPECT_EQ(custom->FactoryCode(), 0);
    EXPECT_FALSE(custom->IsUndefined());
}

TEST(SpatialReference, TextsWithoutACoordinateSystemRaise) {
    // The PROJ string and "EPSG:4326" do define systems in other notations, yet they are refused
    // here because projection text has to be well-known text. The last entry lacks its closing
    // bracket.
    for (const char* text : {"", "not a projection", "+proj=utm +zone=15", "EPSG:4326", "PROJCS[\"broken\""}) {
        EXPECT_EQ(ErrorNumberOf([&] { CreateSpatialReferenceFromPrjText(text); }), kSpatialReferenceError) << text;
    }
}

// What a projection file of the system holds: one line, which written again stays the same,
// and read back is the same system.
TEST(SpatialReference, EsriProjectionTextOfASystem) {
    const std::optional<Text> byCode = EsriProjectionText("EPSG:26915");
    // Stops the test here, since the lines below dereference the optional.
    ASSERT_TRUE(byCode);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(byCode->rfind("PROJCS[", 0), 0u) << *byCode;
    EXPECT_EQ(byCode->find('\n'), Text::npos) << *byCode;
    // Writing the written text again must change nothing, so repeated saves do not let the
    // definition drift.
    EXPECT_EQ(EsriProjectionText(*byCode), byCode);
    const std::optional<Text> fromEsri = EsriProjectionText(kEsriUtm15);
    ASSERT_TRUE(fromEsri);
    EXPECT_EQ(CreateSpatialReferenceFromPrjText(*fromEsri)->FactoryCode(), 26915);

    const Ref<ISpatialReference> readBack = CreateSpatialReferenceFromPrjText(*byCode);
    EXPECT_EQ(readBack->AuthorityName(), "EPSG");
    EXPECT_EQ(readBack->FactoryCode(), 26915);
    // Compares the structure and not the words, so this part holds where PROJ phrases its text
    // differently.
    const CrsStructure structure = StructureOf(*byCode);
    EXPECT_TRUE(structure.projected);
    EXPECT_EQ(structure.method, "9807");  // transverse Mercator
    EXPECT_EQ(structure.unitInMetres, 1.0);

    // An "EPSG:" code is accepted by this function, as shown above, so the last entry fails
    // because no such code exists and not because of its form.
    for (const char* definition : {"", "not a projection", "+proj=utm +zone=15", "EPSG:99999999"}) {
        EXPECT_FALSE(EsriProjectionText(definition)) << definition;
    }
}

// By code or from its own text, the same line.
TEST(SpatialReference, EsriProjectionTextAsPROJWritesIt) {
    TESL_SKIP_UNLESS_THE_TABLES_PROJ();
    EXPECT_EQ(EsriProjectionText("EPSG:26915"), kEsriUtm15);
    EXPECT_EQ(EsriProjectionText(kEsriUtm15), kEsriUtm15);
}

TEST(SpatialReference, FromProjectionFile) {
    ScratchFolder folder;
    const Ref<ISpatialReference> reference = CreateSpatialReferenceFromPrjFile(folder.Write("26915.prj", kEsriUtm15));
    EXPECT_EQ(reference->FactoryCode(), 26915);

    const Text fifo = folder.Path("pipe.prj");
    // Opening a pipe that has no writer normally blocks, so a reader that did not guard against
    // this would hang the test. The assertion matters too: without the pipe, the case would only
    // repeat the missing file.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        Text path;
        const char* description;
    };
    // The size limit is 1 << 20, or 1048576 bytes. Exactly that many spaces are read and found to
    // hold no system, while one byte more is reported as too large. A folder counts as unreadable,
    // like a missing file.
    const Case cases[] = {
        {folder.Path("missing.prj"), "Cannot read the projection file: "},
        {folder.Path(), "Cannot read the projection file: "},
        {fifo, "Cannot read the projection file: "},
        {folder.Write("empty.prj", ""), "No coordinate system in the projection file: "},
        {folder.Write("largest.prj", Text(1 << 20, ' ')), "No coordinate system in the projection file: "},
        {folder.Write("large.prj", Text((1 << 20) + 1, ' ')), "Projection file too large: "},
        {folder.Write("larger.prj", Text(2 << 20, ' ')), "Projection file too large: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            CreateSpatialReferenceFromPrjFile(c.path);
            // Reached only when nothing was raised; the loop then goes on with the remaining
            // cases.
            ADD_FAILURE() << "no error raised";
        } catch (const ComError& error) {
            EXPECT_EQ(error.Number(), kSpatialReferenceError);
            // The whole description is compared, so the message must end with the path exactly as
            // it was passed in.
            EXPECT_EQ(error.Description(), c.description + c.path);
        }
    }
}

TEST(SpatialReference, Undefined) {
    const Ref<ISpatialReference> undefined = CreateUndefinedSpatialReference();
    // This flag is what sets the reference apart from a custom projection, which also has an empty
    // authority and code 0.
    EXPECT_TRUE(undefined->IsUndefined());
    EXPECT_EQ(undefined->Name(), "Unknown");
    EXPECT_EQ(undefined->AuthorityName(), "");
    EXPECT_EQ(undefined->FactoryCode(), 0);
}

}  // namespace
}  // namespace tesl
